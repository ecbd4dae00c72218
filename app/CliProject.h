#pragma once

#include <QString>

class TProject;

// Loads the project file a person named on the command line. A file that
// is missing or cannot be read leaves the project as it was and throws
// Exception: "Impossible d'ouvrir le projet « <name> » : <cause>." (French
// cause from the file reader); what TProject::Load itself refuses comes
// through with its own message.
void LoadProjectFile(TProject &project, const QString &fileName);
