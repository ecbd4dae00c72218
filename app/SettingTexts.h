#pragma once

#include "plan/SettingsSchema.h"

#include <QString>

// Why a value was refused, in the interface's language, lengths in `unit`:
// "« abc » n'est pas un nombre entier.", "« 300cm » est hors de
// l'intervalle de 1 cm à 200 cm.", "« spirale » n'est pas reconnu ; les
// valeurs possibles sont wedges, parts, rings, anneaux."
QString RefusalText(const TSettingRefusal &refusal, TLengthUnit unit);
