#include "app/CommandLineHelp.h"

#include "plan/SettingsSchema.h"

#include <QCoreApplication>
#include <QStringList>
#include <cmath>

namespace {

// What a setting's option does, as a French source text: %1 and %2 are the
// ends of its range, %3 its default.
struct TSettingHelp {
    TSettingId Id;
    const char *ValueName; // nullptr for a flag
    const char *Description;
};

const TSettingHelp SettingHelps[] = {
    {TSettingId::Parts, QT_TRANSLATE_NOOP("CommandLine", "N"),
     QT_TRANSLATE_NOOP("CommandLine",
                       "Nombre de parts égales, de %1 à %2 (celui du projet par défaut, sinon %3).")},
    {TSettingId::StartAngle, QT_TRANSLATE_NOOP("CommandLine", "A"),
     QT_TRANSLATE_NOOP("CommandLine", "Angle de départ en degrés, de %1 à %2.")},
    {TSettingId::Diameter, QT_TRANSLATE_NOOP("CommandLine", "LONGUEUR"),
     QT_TRANSLATE_NOOP(
         "CommandLine",
         "Diamètre du gâteau, de %1 à %2\u00a0: 24cm, 240mm, 9.5in, 2m\u00a0; un nombre seul est dans "
         "l'unité de --unit (celui du projet par défaut, sinon %3).")},
    {TSettingId::Shape, QT_TRANSLATE_NOOP("CommandLine", "FORME"),
     QT_TRANSLATE_NOOP("CommandLine",
                       "Forme du gâteau\u00a0: rond (round), carre (square), rectangle (sheet), hexagone "
                       "(hexagon) ou ovale (oval)\u00a0; celle du projet par défaut, sinon rond.")},
    {TSettingId::Length, QT_TRANSLATE_NOOP("CommandLine", "L[xl]"),
     QT_TRANSLATE_NOOP(
         "CommandLine",
         "Dimensions d'un gâteau qui n'est pas rond, chacune de %1 à %2\u00a0: le côté d'un carré, la "
         "largeur d'un hexagone entre deux côtés opposés, longueur x largeur d'un rectangle ou d'un "
         "ovale (30x20cm, 13x9in\u00a0: une unité à la fin vaut pour les deux).")},
    {TSettingId::Unit, QT_TRANSLATE_NOOP("CommandLine", "UNITÉ"),
     QT_TRANSLATE_NOOP(
         "CommandLine",
         "Unité des longueurs du gabarit et du plan, et des nombres seuls\u00a0: mm, cm ou in (po)\u00a0; "
         "celle du projet par défaut, sinon cm.")},
    {TSettingId::Numbers, nullptr,
     QT_TRANSLATE_NOOP("CommandLine", "Numérote les parts du gabarit, ou non (--no-numbers)\u00a0; "
                                      "numérotées par défaut avec --layout anneaux ou --shape.")},
    {TSettingId::CentreMark, nullptr,
     QT_TRANSLATE_NOOP("CommandLine", "Dessine la croix du centre, ou non (--no-centre-mark).")},
    {TSettingId::CentreCircle, QT_TRANSLATE_NOOP("CommandLine", "LONGUEUR"),
     QT_TRANSLATE_NOOP(
         "CommandLine",
         "Rayon du cercle central où s'arrêtent les coupes, de 0 à la moitié du rayon du gâteau "
         "(0\u00a0: aucun).")},
    {TSettingId::Paper, QT_TRANSLATE_NOOP("CommandLine", "PAPIER"),
     QT_TRANSLATE_NOOP(
         "CommandLine",
         "Papier du PDF\u00a0: A4, A3, A5, Letter, Legal... ou largeur x hauteur, chaque côté de %1 à "
         "%2 (210x297mm)\u00a0; celui du projet par défaut, sinon A4.")},
    {TSettingId::Strip, nullptr,
     QT_TRANSLATE_NOOP("CommandLine", "Ajoute au PDF la bande de circonférence, ou non (--no-strip).")},
    {TSettingId::CutFile, nullptr,
     QT_TRANSLATE_NOOP("CommandLine",
                       "Fichier de découpe SVG ou DXF : le contour et les coupes seuls, sans croix du "
                       "centre ni numéros, ou non (--no-cut-file).")},
    {TSettingId::Pieces, nullptr,
     QT_TRANSLATE_NOOP("CommandLine",
                       "SVG ou DXF des parts : chaque part en un contour fermé, à découper une à une, "
                       "ou non (--no-pieces).")},
    {TSettingId::Kerf, QT_TRANSLATE_NOOP("CommandLine", "LARGEUR"),
     QT_TRANSLATE_NOOP("CommandLine",
                       "Avec --pieces, la largeur de coupe de la machine, de %1 à %2 (0.2mm)\u00a0: chaque "
                       "contour grandit de sa moitié pour que les parts sortent à leur taille.")},
    {TSettingId::Layout, QT_TRANSLATE_NOOP("CommandLine", "DÉCOUPE"),
     QT_TRANSLATE_NOOP(
         "CommandLine",
         "Découpe du gabarit\u00a0: parts (wedges), des parts égales\u00a0; anneaux (rings), des anneaux "
         "de la portion --portion coupés depuis le bord, puis le centre.")},
    {TSettingId::RingWidth, QT_TRANSLATE_NOOP("CommandLine", "LONGUEUR"),
     QT_TRANSLATE_NOOP("CommandLine",
                       "Largeur d'un anneau le long du rayon, de 1 cm au rayon du gâteau (la longueur de la "
                       "portion par défaut).")},
    {TSettingId::PortionWidth, QT_TRANSLATE_NOOP("CommandLine", "LONGUEUR"),
     QT_TRANSLATE_NOOP("CommandLine",
                       "Largeur d'une part d'anneau le long de l'anneau, de 1 cm au diamètre du gâteau (la "
                       "largeur de la portion par défaut).")},
    {TSettingId::Stagger, nullptr,
     QT_TRANSLATE_NOOP("CommandLine",
                       "Décale les coupes d'un anneau à l'autre d'une demi-part, ou non (--no-stagger).")},
    {TSettingId::Portion, QT_TRANSLATE_NOOP("CommandLine", "PORTION"),
     QT_TRANSLATE_NOOP(
         "CommandLine",
         "Portion\u00a0: mariage (wedding, 2,5 × 5 cm), fete (party, 4 × 5 cm), genereuse (generous, "
         "5 × 7,5 cm) ou LxW, longueur vers le centre puis largeur au bord, chacune de %1 à %2 "
         "(5x2.5, 50mmx25mm)\u00a0; celle du projet par défaut, sinon mariage.")},
    {TSettingId::Shares, QT_TRANSLATE_NOOP("CommandLine", "PARTS"),
     QT_TRANSLATE_NOOP(
         "CommandLine",
         "Parts inégales d'une découpe en parts : des poids (2,1,1,1), des pourcentages de somme "
         "100 (50%,25%,25%) ou des groupes (10x1,6x0.5), séparés par des virgules, ou des "
         "points-virgules avec la virgule décimale (10x1;6x0,5) ; un nom devant une part en "
         "donne les premières lettres sur le gabarit (Marie 2,1,1). Le nombre de parts est celui de "
         "la liste ; sans liste, des parts égales.")},
    {TSettingId::Tiers, QT_TRANSLATE_NOOP("CommandLine", "ÉTAGES"),
     QT_TRANSLATE_NOOP(
         "CommandLine",
         "Pièce montée pour --plan et --export\u00a0: les étages séparés par des virgules, chacun "
         "plus petit que celui du dessous, une forme après deux-points (15,20,25cm, "
         "15cm:rond,20cm:carre, 30x20cm:rectangle)\u00a0; une unité à la fin vaut pour tous. Un PDF "
         "commence par une page de résumé, un SVG ou un DXF s'écrit en un fichier par étage "
         "(gateau-1.svg, gateau-2.svg...).")},
    {TSettingId::KeepTop, nullptr,
     QT_TRANSLATE_NOOP("CommandLine",
                       "Garde l'étage du haut entier, hors du compte des parts, ou le coupe aussi "
                       "(--no-keep-top).")},
    {TSettingId::Guests, QT_TRANSLATE_NOOP("CommandLine", "N"),
     QT_TRANSLATE_NOOP("CommandLine",
                       "Avec --plan\u00a0: propose des pièces montées de moules standard pour N invités, "
                       "de %1 à %2, une par ligne, la plus juste d'abord.")},
    {TSettingId::Reserve, QT_TRANSLATE_NOOP("CommandLine", "P"),
     QT_TRANSLATE_NOOP("CommandLine",
                       "Avec --guests\u00a0: parts de réserve pour les imprévus, en pour cent des invités, "
                       "de %1 à %2 (%3 par défaut).")},
    {TSettingId::Correction, QT_TRANSLATE_NOOP("CommandLine", "HxV"),
     QT_TRANSLATE_NOOP(
         "CommandLine",
         "Corrige le PDF pour une imprimante qui a imprimé les deux règles de 100 mm de la page "
         "de calibration à H et V mm (une seule longueur pour les deux), chacune de %1 à %2 "
         "(une correction de 110 % à 90 %) : 97.0x98.5.")},
    {TSettingId::PictureSize, QT_TRANSLATE_NOOP("CommandLine", "PIXELS"),
     QT_TRANSLATE_NOOP("CommandLine",
                       "Côté de l'image de la zone de dessin, en pixels, de %1 à %2 (%3 par défaut).")},
};

QString Translated(const char *text)
{
    return QCoreApplication::translate("CommandLine", text);
}

// A bound of a range as the help writes it: "1000", "1 cm", "2 m", "0".
QString Bound(const TSetting &setting, double value)
{
    if (setting.Kind == TSettingKind::Rulers)
        return FormatLength(value, TLengthUnit::Millimetre);
    if (setting.Kind != TSettingKind::Length && setting.Kind != TSettingKind::Paper)
        return QString::number(value);
    if (value == 0)
        return QStringLiteral("0");
    if (value >= 1000 && std::fmod(value, 1000) == 0)
        return DecimalText(value / 1000, 0) + QStringLiteral("\u00a0m");
    return FormatLength(value, std::fmod(value, 10) == 0 ? TLengthUnit::Centimetre : TLengthUnit::Millimetre);
}

QString Described(const TSettingHelp &help)
{
    const TSetting &s = Setting(help.Id);
    // The portion's range is its custom sizes'.
    const TSetting &ranged = s.Covers.empty() ? s : Setting(s.Covers.front());
    TSettingRange range = ranged.Kind == TSettingKind::Paper ? PaperSideRange : TSettingRange();
    if (ranged.Range)
        range = ranged.Range(TSettingValues());
    QString text = Translated(help.Description);
    if (text.contains(QLatin1String("%1")))
        text = text.arg(Bound(ranged, range.Min), Bound(ranged, range.Max));
    if (text.contains(QLatin1String("%3")))
        text.replace(QLatin1String("%3"), Bound(s, s.Default()));
    return text;
}

// The text cut into lines of at most `width` characters at spaces.
QStringList Wrapped(const QString &text, int width)
{
    QStringList lines;
    QString line;
    for (const QString &word : text.split(u' ', Qt::SkipEmptyParts)) {
        if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
            lines << line;
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    if (!line.isEmpty())
        lines << line;
    return lines;
}

} // namespace

std::vector<TOptionHelp> CommandLineOptions()
{
    const auto names = [](const QString &option, const char *value) {
        return QStringLiteral("--") + option +
               (value ? QStringLiteral(" <%1>").arg(Translated(value)) : QString());
    };
    std::vector<TOptionHelp> options{
        {QStringLiteral("-h, --help"),
         Translated(QT_TRANSLATE_NOOP("CommandLine", "Affiche cette aide et quitte."))},
        {QStringLiteral("-v, --version"),
         Translated(QT_TRANSLATE_NOOP("CommandLine", "Affiche la version du programme et quitte."))},
        {names(QStringLiteral("export"), QT_TRANSLATE_NOOP("CommandLine", "FICHIER")),
         Translated(QT_TRANSLATE_NOOP(
             "CommandLine", "Écrit un fichier et quitte, sans fenêtre ni écran. L'extension choisit le "
                            "format\u00a0: .bmp, .png, .wmf, .emf pour la zone de dessin, .pdf, .svg, .dxf "
                            "pour le gabarit à taille réelle."))},
        {QStringLiteral("--plan"),
         Translated(QT_TRANSLATE_NOOP(
             "CommandLine", "Affiche le plan de découpe que propose le planificateur de portions pour "
                            "--diameter (ou --shape et --dimensions) et --portion, un anneau, une bande "
                            "ou une rangée par ligne, et quitte, sans fenêtre ni écran."))},
        {QStringLiteral("--calibration-page"),
         Translated(QT_TRANSLATE_NOOP(
             "CommandLine", "Avec --export FICHIER.pdf : écrit la page de calibration de l'imprimante "
                            "(règles de 100 mm, de 4 pouces, contour d'une carte bancaire) sur --paper, "
                            "corrigée par --correction."))},
        {names(QStringLiteral("project"), QT_TRANSLATE_NOOP("CommandLine", "PROJET")),
         Translated(QT_TRANSLATE_NOOP(
             "CommandLine", "Projet dont l'export ou le plan reprend les valeurs\u00a0; les options "
                            "l'emportent sur elles."))},
    };
    for (const TSettingHelp &help : SettingHelps) {
        const TSetting &s = Setting(help.Id);
        const QString flagNames = QStringLiteral("--%1, --no-%1").arg(s.Option);
        options.push_back(
            {s.Kind == TSettingKind::Flag ? flagNames : names(s.Option, help.ValueName), Described(help)});
    }
    return options;
}

QString CommandLineHelp()
{
    constexpr int column = 28, width = 79;
    const QString indent(column, u' ');
    QString text = QCoreApplication::translate(
        "CommandLine", "Utilisation\u00a0: tranchel [options] [PROJET]\n"
                       "Dessine le gabarit d'un gâteau coupé en parts égales.\n\n"
                       "  PROJET                  Fichier projet à ouvrir dans la fenêtre.\n\n"
                       "Options\u00a0:\n");
    for (const TOptionHelp &option : CommandLineOptions()) {
        const QString names = QStringLiteral("  ") + option.Names;
        const QStringList lines = Wrapped(option.Description, width - column);
        text += names.size() < column ? names.leftJustified(column) : names + u'\n' + indent;
        text += lines.join(u'\n' + indent) + u'\n';
    }
    text += QCoreApplication::translate(
        "CommandLine", "\nLes mots s'écrivent en français ou en anglais, avec ou sans accents.\n"
                       "État de sortie\u00a0: 0 réussite, 1 fichier non écrit ou valeur "
                       "refusée,\n2 erreur d'utilisation.\n");
    return text;
}
