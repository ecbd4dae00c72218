<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>BmpWriter</name>
    <message>
        <source>Image trop grande pour le format BMP (%1 × %2 pixels).</source>
        <translation>Picture too large for the BMP format (%1 × %2 pixels).</translation>
    </message>
</context>
<context>
    <name>CalibrationTexts</name>
    <message>
        <source>Page de calibration de l&apos;imprimante</source>
        <translation>Printer calibration page</translation>
    </message>
    <message>
        <source>Règle horizontale&#xa0;: 100 mm</source>
        <translation>Horizontal ruler: 100 mm</translation>
    </message>
    <message>
        <source>Règle verticale&#xa0;: 100 mm</source>
        <translation>Vertical ruler: 100 mm</translation>
    </message>
    <message>
        <source>Règle de 4 pouces (101,6 mm)</source>
        <translation>4-inch ruler (101.6 mm)</translation>
    </message>
    <message>
        <source>Carte bancaire&#xa0;: 85,60 × 53,98 mm</source>
        <translation>Bank card: 85.60 × 53.98 mm</translation>
    </message>
    <message>
        <source>1. Imprimez à 100&#xa0;% (taille réelle), sans ajustement à la page.</source>
        <translation>1. Print at 100 % (actual size), without fitting to the page.</translation>
    </message>
    <message>
        <source>2. Mesurez chaque règle de 100 mm d&apos;un grand trait à l&apos;autre.</source>
        <translation>2. Measure each 100 mm ruler from one long mark to the other.</translation>
    </message>
    <message>
        <source>3. Saisissez les deux longueurs&#xa0;: Fichier › Calibrer l&apos;imprimante...</source>
        <translation>3. Type both lengths: File › Calibrate the printer...</translation>
    </message>
    <message>
        <source>Une carte bancaire doit couvrir son contour exactement.</source>
        <translation>A bank card must cover its outline exactly.</translation>
    </message>
    <message>
        <source>Imprimante «&#xa0;%1&#xa0;» — %2</source>
        <translation>Printer “%1” — %2</translation>
    </message>
    <message>
        <source>Aucune correction de l&apos;imprimante</source>
        <translation>No printer correction</translation>
    </message>
    <message>
        <source>Correction de l&apos;imprimante&#xa0;: %1 × %2</source>
        <translation>Printer correction: %1 × %2</translation>
    </message>
    <message>
        <source>horizontale</source>
        <translation>horizontal</translation>
    </message>
    <message>
        <source>verticale</source>
        <translation>vertical</translation>
    </message>
    <message>
        <source>La règle %1 doit mesurer plus de 0 mm.</source>
        <translation>The %1 ruler must measure more than 0 mm.</translation>
    </message>
    <message>
        <source>La règle %1 mesurée à %2 demanderait une correction de %3, hors de %4 à %5&#xa0;: l&apos;impression a sans doute été ajustée à la page. Imprimez à 100&#xa0;% et mesurez de nouveau.</source>
        <translation>The %1 ruler measured at %2 would need a correction of %3, outside %4 to %5: the print was probably fitted to the page. Print at 100 % and measure again.</translation>
    </message>
</context>
<context>
    <name>CliExport</name>
    <message>
        <source>Valeur refusée pour --%1&#xa0;: %2</source>
        <translation>Value refused for --%1: %2</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» n&apos;est pas un nombre entier.</source>
        <translation>“%1” is not a whole number.</translation>
    </message>
    <message>
        <source>Mémoire insuffisante pour cette image.</source>
        <translation>Not enough memory for this picture.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» n&apos;est pas une portion&#xa0;: mariage, fete, genereuse ou longueur x largeur (5x2.5, 50mmx25mm).</source>
        <translation>“%1” is not a portion: wedding, party, generous (or mariage, fete, genereuse) or length x width (5x2.5, 50mmx25mm).</translation>
    </message>
    <message>
        <source>L&apos;option %1 ne s&apos;applique pas à une découpe en anneaux&#xa0;: le plan compte ses parts.</source>
        <translation>The option %1 does not apply to a ring layout: the plan counts its own pieces.</translation>
    </message>
    <message>
        <source>L&apos;option %1 ne s&apos;applique qu&apos;à une découpe en anneaux (--layout anneaux).</source>
        <translation>The option %1 only applies to a ring layout (--layout rings).</translation>
    </message>
    <message>
        <source>L&apos;export remplacerait le projet «&#xa0;%1&#xa0;» qu&apos;il lit&#xa0;: choisissez un autre nom de fichier.</source>
        <translation>The export would replace the project “%1” it reads: choose another file name.</translation>
    </message>
    <message>
        <source>L&apos;option %1 ne s&apos;applique pas à un gâteau rond&#xa0;: donnez son diamètre (--diameter).</source>
        <translation>The option %1 does not apply to a round cake: give its diameter (--diameter).</translation>
    </message>
    <message>
        <source>L&apos;option %1 ne s&apos;applique qu&apos;à un gâteau rond (--shape rond).</source>
        <translation>The option %1 applies to a round cake only (--shape round).</translation>
    </message>
    <message>
        <source>L&apos;option %1 ne s&apos;applique qu&apos;à une découpe en parts (--layout parts)&#xa0;: un anneau a des parts égales.</source>
        <translation>The option %1 applies only to a wedge layout (--layout wedges): a ring has equal slices.</translation>
    </message>
</context>
<context>
    <name>CliOutput</name>
    <message>
        <source>Impossible d&apos;écrire la sortie&#xa0;: %1.</source>
        <translation>Cannot write the output: %1.</translation>
    </message>
</context>
<context>
    <name>CliProject</name>
    <message>
        <source>Impossible d&apos;ouvrir le projet «&#xa0;%1&#xa0;»&#xa0;: %2.</source>
        <translation>Cannot open the project “%1”: %2.</translation>
    </message>
</context>
<context>
    <name>CliTiers</name>
    <message>
        <source>Aucune pièce montée de %1 étages au plus, en moules standard, ne sert %2 parts.</source>
        <translation>No tiered cake of at most %1 tiers in standard pans serves %2 slices.</translation>
    </message>
</context>
<context>
    <name>Clipboard</name>
    <message>
        <source>Impossible d&apos;ouvrir le Presse-papiers : %1</source>
        <translation>Cannot open the clipboard: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Affiche cette aide et quitte.</source>
        <translation>Shows this help and quits.</translation>
    </message>
    <message>
        <source>Affiche la version du programme et quitte.</source>
        <translation>Shows the program&apos;s version and quits.</translation>
    </message>
    <message>
        <source>FICHIER</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>PROJET</source>
        <translation>PROJECT</translation>
    </message>
    <message>
        <source>LONGUEUR</source>
        <translation>LENGTH</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;»</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Un seul projet à la fois&#xa0;: %1 est en trop.</source>
        <translation>One project at a time: %1 is one too many.</translation>
    </message>
    <message>
        <source>--export demande un nom de fichier.</source>
        <translation>--export needs a file name.</translation>
    </message>
    <message>
        <source>Format inconnu pour %1&#xa0;; les extensions possibles sont %2.</source>
        <translation>Unknown format for %1; the possible extensions are %2.</translation>
    </message>
    <message>
        <source>PORTION</source>
        <translation>PORTION</translation>
    </message>
    <message>
        <source>--export et --plan ne s&apos;emploient pas ensemble.</source>
        <translation>--export and --plan cannot be used together.</translation>
    </message>
    <message>
        <source>%1 est en trop&#xa0;: le projet d&apos;un %2 se donne par --project.</source>
        <translation>%1 is one argument too many: the project of a %2 is given with --project.</translation>
    </message>
    <message>
        <source>--plan demande le diamètre du gâteau (--diameter).</source>
        <translation>--plan needs the cake&apos;s diameter (--diameter).</translation>
    </message>
    <message>
        <source>tranchel&#xa0;: %1</source>
        <translation>tranchel: %1</translation>
    </message>
    <message>
        <source>L&apos;option %1 ne s&apos;applique pas à un export %2.</source>
        <translation>The option %1 does not apply to a %2 export.</translation>
    </message>
    <message>
        <source>L&apos;option %1 ne s&apos;applique pas à --plan.</source>
        <translation>The option %1 does not apply to --plan.</translation>
    </message>
    <message>
        <source>L&apos;option %1 ne s&apos;emploie qu&apos;avec --export ou --plan.</source>
        <translation>The option %1 is only used with --export or --plan.</translation>
    </message>
    <message>
        <source>L&apos;option %1 ne s&apos;emploie qu&apos;avec --export.</source>
        <translation>The option %1 is only used with --export.</translation>
    </message>
    <message>
        <source>%1 et %2 ne s&apos;emploient pas ensemble.</source>
        <translation>%1 and %2 cannot be used together.</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Nombre de parts égales, de %1 à %2 (celui du projet par défaut, sinon %3).</source>
        <translation>Number of equal slices, from %1 to %2 (the project&apos;s by default, else %3).</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Angle de départ en degrés, de %1 à %2.</source>
        <translation>Start angle in degrees, from %1 to %2.</translation>
    </message>
    <message>
        <source>Diamètre du gâteau, de %1 à %2&#xa0;: 24cm, 240mm, 9.5in, 2m&#xa0;; un nombre seul est dans l&apos;unité de --unit (celui du projet par défaut, sinon %3).</source>
        <translation>Diameter of the cake, from %1 to %2: 24cm, 240mm, 9.5in, 2m; a bare number is in the unit of --unit (the project&apos;s by default, else %3).</translation>
    </message>
    <message>
        <source>UNITÉ</source>
        <translation>UNIT</translation>
    </message>
    <message>
        <source>Unité des longueurs du gabarit et du plan, et des nombres seuls&#xa0;: mm, cm ou in (po)&#xa0;; celle du projet par défaut, sinon cm.</source>
        <translation>Unit of the template&apos;s and the plan&apos;s lengths, and of bare numbers: mm, cm or in; the project&apos;s by default, else cm.</translation>
    </message>
    <message>
        <source>Numérote les parts du gabarit, ou non (--no-numbers)&#xa0;; numérotées par défaut avec --layout anneaux ou --shape.</source>
        <translation>Numbers the template&apos;s slices, or not (--no-numbers); numbered by default with --layout rings or --shape.</translation>
    </message>
    <message>
        <source>Dessine la croix du centre, ou non (--no-centre-mark).</source>
        <translation>Draws the centre cross, or not (--no-centre-mark).</translation>
    </message>
    <message>
        <source>Rayon du cercle central où s&apos;arrêtent les coupes, de 0 à la moitié du rayon du gâteau (0&#xa0;: aucun).</source>
        <translation>Radius of the centre circle where the cuts stop, from 0 to half the cake&apos;s radius (0: none).</translation>
    </message>
    <message>
        <source>PAPIER</source>
        <translation>PAPER</translation>
    </message>
    <message>
        <source>Papier du PDF&#xa0;: A4, A3, A5, Letter, Legal... ou largeur x hauteur, chaque côté de %1 à %2 (210x297mm)&#xa0;; celui du projet par défaut, sinon A4.</source>
        <translation>Paper of the PDF: A4, A3, A5, Letter, Legal... or width x height, each side from %1 to %2 (210x297mm); the project&apos;s by default, else A4.</translation>
    </message>
    <message>
        <source>Ajoute au PDF la bande de circonférence, ou non (--no-strip).</source>
        <translation>Adds the circumference strip to the PDF, or not (--no-strip).</translation>
    </message>
    <message>
        <source>DÉCOUPE</source>
        <translation>LAYOUT</translation>
    </message>
    <message>
        <source>Découpe du gabarit&#xa0;: parts (wedges), des parts égales&#xa0;; anneaux (rings), des anneaux de la portion --portion coupés depuis le bord, puis le centre.</source>
        <translation>Layout of the template: wedges (parts), equal slices; rings (anneaux), rings of the --portion portion cut from the edge in, then the centre.</translation>
    </message>
    <message>
        <source>Largeur d&apos;un anneau le long du rayon, de 1 cm au rayon du gâteau (la longueur de la portion par défaut).</source>
        <translation>Width of a ring along the radius, from 1 cm to the cake&apos;s radius (the portion&apos;s length by default).</translation>
    </message>
    <message>
        <source>Largeur d&apos;une part d&apos;anneau le long de l&apos;anneau, de 1 cm au diamètre du gâteau (la largeur de la portion par défaut).</source>
        <translation>Width of a ring piece along the ring, from 1 cm to the cake&apos;s diameter (the portion&apos;s width by default).</translation>
    </message>
    <message>
        <source>Décale les coupes d&apos;un anneau à l&apos;autre d&apos;une demi-part, ou non (--no-stagger).</source>
        <translation>Turns every other ring&apos;s cuts by half a piece, or not (--no-stagger).</translation>
    </message>
    <message>
        <source>Portion&#xa0;: mariage (wedding, 2,5 × 5 cm), fete (party, 4 × 5 cm), genereuse (generous, 5 × 7,5 cm) ou LxW, longueur vers le centre puis largeur au bord, chacune de %1 à %2 (5x2.5, 50mmx25mm)&#xa0;; celle du projet par défaut, sinon mariage.</source>
        <translation>Portion: wedding (mariage, 2.5 × 5 cm), party (fete, 4 × 5 cm), generous (genereuse, 5 × 7.5 cm) or LxW, length towards the centre then width at the rim, each from %1 to %2 (5x2.5, 50mmx25mm); the project&apos;s by default, else wedding.</translation>
    </message>
    <message>
        <source>PIXELS</source>
        <translation>PIXELS</translation>
    </message>
    <message>
        <source>Côté de l&apos;image de la zone de dessin, en pixels, de %1 à %2 (%3 par défaut).</source>
        <translation>Side of the drawing area&apos;s picture, in pixels, from %1 to %2 (%3 by default).</translation>
    </message>
    <message>
        <source>Écrit un fichier et quitte, sans fenêtre ni écran. L&apos;extension choisit le format&#xa0;: .bmp, .png, .wmf, .emf pour la zone de dessin, .pdf, .svg, .dxf pour le gabarit à taille réelle.</source>
        <translation>Writes one file and quits, with no window or screen. The extension chooses the format: .bmp, .png, .wmf, .emf for the drawing area, .pdf, .svg, .dxf for the true-size template.</translation>
    </message>
    <message>
        <source>Projet dont l&apos;export ou le plan reprend les valeurs&#xa0;; les options l&apos;emportent sur elles.</source>
        <translation>Project whose values the export or the plan takes; the options override them.</translation>
    </message>
    <message>
        <source>
Les mots s&apos;écrivent en français ou en anglais, avec ou sans accents.
État de sortie&#xa0;: 0 réussite, 1 fichier non écrit ou valeur refusée,
2 erreur d&apos;utilisation.
</source>
        <translation>
Words may be written in English or in French, with or without accents.
Exit status: 0 success, 1 file not written or value refused,
2 usage error.
</translation>
    </message>
    <message>
        <source>PARTS</source>
        <translation>SHARES</translation>
    </message>
    <message>
        <source>L&apos;option %1 ne s&apos;applique pas à --calibration-page.</source>
        <translation>The option %1 does not apply to --calibration-page.</translation>
    </message>
    <message>
        <source>--calibration-page s&apos;exporte en PDF, pas en %1.</source>
        <translation>--calibration-page is exported as PDF, not as %1.</translation>
    </message>
    <message>
        <source>--calibration-page demande --export FICHIER.pdf.</source>
        <translation>--calibration-page needs --export FILE.pdf.</translation>
    </message>
    <message>
        <source>Fichier de découpe SVG ou DXF&#xa0;: le contour et les coupes seuls, sans croix du centre ni numéros, ou non (--no-cut-file).</source>
        <translation>SVG or DXF cut file: the outline and the cuts alone, without the centre cross or numbers, or not (--no-cut-file).</translation>
    </message>
    <message>
        <source>HxV</source>
        <translation>HxV</translation>
    </message>
    <message>
        <source>Corrige le PDF pour une imprimante qui a imprimé les deux règles de 100 mm de la page de calibration à H et V mm (une seule longueur pour les deux), chacune de %1 à %2 (une correction de 110&#xa0;% à 90&#xa0;%)&#xa0;: 97.0x98.5.</source>
        <translation>Corrects the PDF for a printer that printed the calibration page&apos;s two 100 mm rulers H and V mm long (one length for both), each from %1 to %2 (a correction from 110 % to 90 %): 97.0x98.5.</translation>
    </message>
    <message>
        <source>FORME</source>
        <translation>SHAPE</translation>
    </message>
    <message>
        <source>Forme du gâteau&#xa0;: rond (round), carre (square), rectangle (sheet), hexagone (hexagon) ou ovale (oval)&#xa0;; celle du projet par défaut, sinon rond.</source>
        <translation>Shape of the cake: round (rond), square (carre), rectangle (sheet), hexagon (hexagone) or oval (ovale); the project&apos;s by default, else round.</translation>
    </message>
    <message>
        <source>L[xl]</source>
        <translation>L[xW]</translation>
    </message>
    <message>
        <source>Dimensions d&apos;un gâteau qui n&apos;est pas rond, chacune de %1 à %2&#xa0;: le côté d&apos;un carré, la largeur d&apos;un hexagone entre deux côtés opposés, longueur x largeur d&apos;un rectangle ou d&apos;un ovale (30x20cm, 13x9in&#xa0;: une unité à la fin vaut pour les deux).</source>
        <translation>Dimensions of a cake that is not round, each from %1 to %2: the side of a square, the width of a hexagon between two opposite sides, length x width of a rectangle or an oval (30x20cm, 13x9in: a unit at the end applies to both).</translation>
    </message>
    <message>
        <source>Affiche le plan de découpe que propose le planificateur de portions pour --diameter (ou --shape et --dimensions) et --portion, un anneau, une bande ou une rangée par ligne, et quitte, sans fenêtre ni écran.</source>
        <translation>Prints the cutting plan the servings planner proposes for --diameter (or --shape and --dimensions) and --portion, one ring, band or row per line, and quits, with no window or screen.</translation>
    </message>
    <message>
        <source>Utilisation&#xa0;: tranchel [options] [PROJET]
Dessine le gabarit d&apos;un gâteau coupé en parts égales.

  PROJET                  Fichier projet à ouvrir dans la fenêtre.

Options&#xa0;:
</source>
        <translation>Usage: tranchel [options] [PROJECT]
Draws the template of a cake cut into equal slices.

  PROJECT                 Project file to open in the window.

Options:
</translation>
    </message>
    <message>
        <source>Parts inégales d&apos;une découpe en parts&#xa0;: des poids (2,1,1,1), des pourcentages de somme 100 (50%,25%,25%) ou des groupes (10x1,6x0.5), séparés par des virgules, ou des points-virgules avec la virgule décimale (10x1;6x0,5)&#xa0;; un nom devant une part en donne les premières lettres sur le gabarit (Marie 2,1,1). Le nombre de parts est celui de la liste&#xa0;; sans liste, des parts égales.</source>
        <translation>Slices of different sizes in a wedge layout: weights (2,1,1,1), percentages summing to 100 (50%,25%,25%) or groups (10x1,6x0.5), separated by commas, or by semicolons with a decimal comma (10x1;6x0,5); a name before a share puts its first letters on the template (Marie 2,1,1). The number of slices is the list&apos;s; without a list, equal slices.</translation>
    </message>
    <message>
        <source>Avec --export FICHIER.pdf : écrit la page de calibration de l&apos;imprimante (règles de 100 mm, de 4 pouces, contour d&apos;une carte bancaire) sur --paper, corrigée par --correction.</source>
        <translation>With --export FILE.pdf: writes the printer calibration page (100 mm and 4-inch rulers, a bank card&apos;s outline) on --paper, corrected by --correction.</translation>
    </message>
    <message>
        <source>SVG ou DXF des parts : chaque part en un contour fermé, à découper une à une, ou non (--no-pieces).</source>
        <translation>SVG or DXF of the pieces: each piece as one closed outline, to be cut one by one, or not (--no-pieces).</translation>
    </message>
    <message>
        <source>LARGEUR</source>
        <translation>WIDTH</translation>
    </message>
    <message>
        <source>Avec --pieces, la largeur de coupe de la machine, de %1 à %2 (0.2mm)&#xa0;: chaque contour grandit de sa moitié pour que les parts sortent à leur taille.</source>
        <translation>With --pieces, the width the machine&apos;s cut takes away, from %1 to %2 (0.2mm): each outline grows by half of it so that the pieces come out at their size.</translation>
    </message>
    <message>
        <source>ÉTAGES</source>
        <translation>TIERS</translation>
    </message>
    <message>
        <source>Pièce montée pour --plan et --export&#xa0;: les étages séparés par des virgules, chacun plus petit que celui du dessous, une forme après deux-points (15,20,25cm, 15cm:rond,20cm:carre, 30x20cm:rectangle)&#xa0;; une unité à la fin vaut pour tous. Un PDF commence par une page de résumé, un SVG ou un DXF s&apos;écrit en un fichier par étage (gateau-1.svg, gateau-2.svg...).</source>
        <translation>Tiered cake for --plan and --export: the tiers separated by commas, each smaller than the one under it, a shape after a colon (15,20,25cm, 15cm:round,20cm:square, 30x20cm:rectangle); a unit at the end applies to all. A PDF starts with a summary page; an SVG or a DXF is written as one file per tier (cake-1.svg, cake-2.svg...).</translation>
    </message>
    <message>
        <source>Garde l&apos;étage du haut entier, hors du compte des parts, ou le coupe aussi (--no-keep-top).</source>
        <translation>Keeps the top tier whole, out of the slice count, or cuts it too (--no-keep-top).</translation>
    </message>
    <message>
        <source>Avec --plan&#xa0;: propose des pièces montées de moules standard pour N invités, de %1 à %2, une par ligne, la plus juste d&apos;abord.</source>
        <translation>With --plan: proposes tiered cakes of standard pans for N guests, from %1 to %2, one per line, the closest first.</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Avec --guests&#xa0;: parts de réserve pour les imprévus, en pour cent des invités, de %1 à %2 (%3 par défaut).</source>
        <translation>With --guests: spare slices for unexpected guests, in percent of the guests, from %1 to %2 (%3 by default).</translation>
    </message>
</context>
<context>
    <name>CuttingPlan</name>
    <message>
        <source>Numéros non dessinés&#xa0;: les parts sont trop étroites pour des chiffres d&apos;au moins 2,5&#xa0;mm.</source>
        <translation>Numbers not drawn: the slices are too narrow for digits at least 2.5&#xa0;mm high.</translation>
    </message>
    <message>
        <source>Le centre (rayon %1) est plus petit qu&apos;une part&#xa0;: une seule part de %2 au lieu de %3.</source>
        <translation>The centre (radius %1) is smaller than a slice: a single slice of %2 instead of %3.</translation>
    </message>
    <message>
        <source>Avec ces largeurs, des parts s&apos;écartent de %1&#xa0;% de la surface moyenne.</source>
        <translation>With these widths, some slices differ by %1&#xa0;% from the mean area.</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>Erreur inconnue</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>ErrorText</name>
    <message>
        <source>permission refusée</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>dossier inexistant</source>
        <translation>no such folder</translation>
    </message>
    <message>
        <source>disque plein</source>
        <translation>disk full</translation>
    </message>
    <message>
        <source>fichier trop volumineux</source>
        <translation>file too large</translation>
    </message>
    <message>
        <source>système de fichiers en lecture seule</source>
        <translation>read-only file system</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier ordinaire</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>nom trop long</source>
        <translation>name too long</translation>
    </message>
    <message>
        <source>trop de liens symboliques (une boucle de liens)</source>
        <translation>too many symbolic links (a loop of links)</translation>
    </message>
    <message>
        <source>trop de fichiers ouverts</source>
        <translation>too many open files</translation>
    </message>
    <message>
        <source>erreur de lecture ou d&apos;écriture sur le disque</source>
        <translation>read or write error on the disk</translation>
    </message>
    <message>
        <source>fichier occupé</source>
        <translation>file busy</translation>
    </message>
    <message>
        <source>le fichier existe déjà</source>
        <translation>the file already exists</translation>
    </message>
    <message>
        <source>mémoire insuffisante</source>
        <translation>not enough memory</translation>
    </message>
    <message>
        <source>les deux noms sont sur des disques différents</source>
        <translation>the two names are on different disks</translation>
    </message>
    <message>
        <source>périphérique absent</source>
        <translation>no such device</translation>
    </message>
    <message>
        <source>nom ou opération non valide</source>
        <translation>invalid name or operation</translation>
    </message>
    <message>
        <source>ressource momentanément indisponible</source>
        <translation>resource temporarily unavailable</translation>
    </message>
    <message>
        <source>opération interrompue</source>
        <translation>operation interrupted</translation>
    </message>
    <message>
        <source>sortie fermée</source>
        <translation>output closed</translation>
    </message>
    <message>
        <source>opération que ce système de fichiers ne permet pas</source>
        <translation>operation this file system does not allow</translation>
    </message>
    <message>
        <source>fichier réseau qui n&apos;existe plus</source>
        <translation>network file that no longer exists</translation>
    </message>
    <message>
        <source>erreur système n° %1 (%2)</source>
        <translation>system error no. %1 (%2)</translation>
    </message>
</context>
<context>
    <name>Exceptions</name>
    <message>
        <source>Ressources système insuffisantes</source>
        <translation>Not enough system resources</translation>
    </message>
</context>
<context>
    <name>ExportNames</name>
    <message>
        <source>sans titre</source>
        <translation>untitled</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>Ouvrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Save as</translation>
    </message>
</context>
<context>
    <name>FileReader</name>
    <message>
        <source>fichier introuvable</source>
        <translation>file not found</translation>
    </message>
    <message>
        <source>fichier trop volumineux</source>
        <translation>file too large</translation>
    </message>
</context>
<context>
    <name>FileWriter</name>
    <message>
        <source>Impossible de créer le fichier &quot;%1&quot;. %2</source>
        <translation>Cannot create the file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Erreur d&apos;écriture dans le fichier « %1 » : %2.</source>
        <translation>Error writing the file “%1”: %2.</translation>
    </message>
</context>
<context>
    <name>IniFiles</name>
    <message>
        <source>Impossible d&apos;écrire dans %1</source>
        <translation>Cannot write to %1</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire dans %1 : %2</source>
        <translation>Cannot write to %1: %2</translation>
    </message>
</context>
<context>
    <name>Length</name>
    <message>
        <source>,</source>
        <comment>decimal mark</comment>
        <translation>.</translation>
    </message>
    <message>
        <source>Longueur non reconnue&#xa0;: «&#xa0;%1&#xa0;». Exemples&#xa0;: 24 cm, 240 mm, 9,5 in.</source>
        <translation>Length not understood: “%1”. Examples: 24 cm, 240 mm, 9.5 in.</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Confirmer</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>&amp;Oui</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Non</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>PageTexts</name>
    <message>
        <source>Gabarit de %1, %2 parts en anneaux</source>
        <translation>Template of %1, %2 slices in rings</translation>
    </message>
    <message>
        <source>Gabarit de %1, %2 parts</source>
        <translation>Template of %1, %2 slices</translation>
    </message>
    <message>
        <source>Gabarit de %1, %2 part en anneaux</source>
        <translation>Template of %1, %2 slice in rings</translation>
    </message>
    <message>
        <source>Gabarit de %1, %2 part</source>
        <translation>Template of %1, %2 slice</translation>
    </message>
    <message>
        <source>Ce trait doit mesurer 10 cm. Imprimez à 100 % (taille réelle), sans ajustement à la page.</source>
        <translation>This line must measure 10 cm. Print at 100 % (actual size), without fitting to the page.</translation>
    </message>
    <message>
        <source>Page %1/%2 — %3</source>
        <comment>page, page count, what the page shows</comment>
        <translation>Page %1/%2 — %3</translation>
    </message>
    <message>
        <source>ligne %1, colonne %2 — %3</source>
        <comment>a tile&apos;s row, column, title</comment>
        <translation>row %1, column %2 — %3</translation>
    </message>
    <message>
        <source>bande de circonférence (%1)</source>
        <translation>circumference strip (%1)</translation>
    </message>
    <message>
        <source>Morceau %1/%2</source>
        <translation>Piece %1/%2</translation>
    </message>
    <message>
        <source>Gabarit à taille réelle</source>
        <translation>True-size template</translation>
    </message>
    <message>
        <source>Le gabarit demanderait %1 pages sur ce papier&#xa0;: choisissez un papier plus grand.</source>
        <translation>The template would take %1 pages on this paper: choose a larger paper.</translation>
    </message>
    <message>
        <source>Ce papier (%1 × %2 mm) est trop petit pour le gabarit et sa règle de 10 cm&#xa0;: il en faut un d&apos;au moins %3 × %4 mm, dans un sens ou dans l&apos;autre.</source>
        <translation>This paper (%1 × %2 mm) is too small for the template and its 10 cm ruler: it takes one of at least %3 × %4 mm, either way round.</translation>
    </message>
    <message>
        <source>Superposez les bandes grises, croix sur croix (2↔3&#xa0;: pages 2 et 3).</source>
        <translation>Lay the grey bands over each other, cross on cross (2↔3: pages 2 and 3).</translation>
    </message>
    <message>
        <source>Gabarit d&apos;un %1, %2 parts</source>
        <translation>Template of a %1, %2 slices</translation>
    </message>
    <message>
        <source>Gabarit d&apos;un %1, %2 part</source>
        <translation>Template of a %1, %2 slice</translation>
    </message>
    <message>
        <source>%1 parts</source>
        <translation>%1 slices</translation>
    </message>
    <message>
        <source>%1 part</source>
        <translation>%1 slice</translation>
    </message>
    <message>
        <source>Gâteau rond de %1, %2</source>
        <translation>%1 round cake, %2</translation>
    </message>
    <message>
        <source>Gâteau %1, %2</source>
        <translation>%1 cake, %2</translation>
    </message>
    <message>
        <source>%1, portion %2 %3</source>
        <translation>%1, %2 portion %3</translation>
    </message>
    <message>
        <source>%1, portion %2</source>
        <translation>%1, portion %2</translation>
    </message>
    <message>
        <source>Anneau %1&#xa0;: de %2 à %3 du bord, %4</source>
        <translation>Ring %1: %2 to %3 from the edge, %4</translation>
    </message>
    <message>
        <source>Bande %1&#xa0;: de %2 à %3 du bord, %4</source>
        <translation>Band %1: %2 to %3 from the edge, %4</translation>
    </message>
    <message>
        <source>Rangée %1&#xa0;: de %2 à %3 du bord, %4</source>
        <translation>Row %1: %2 to %3 from the edge, %4</translation>
    </message>
    <message>
        <source>Centre&#xa0;: à partir de %1 du bord, %2</source>
        <translation>Centre: beyond %1 from the edge, %2</translation>
    </message>
    <message>
        <source>Parts&#xa0;: du bord au centre (%1), %2</source>
        <translation>Slices: from the edge to the centre (%1), %2</translation>
    </message>
    <message>
        <source>Coupez le cercle de l&apos;anneau %1, puis ses parts.</source>
        <translation>Cut the circle of ring %1, then its slices.</translation>
    </message>
    <message>
        <source>Coupez le contour de la bande %1, puis ses parts.</source>
        <translation>Cut the outline of band %1, then its slices.</translation>
    </message>
    <message>
        <source>Coupez le centre en dernier, part par part.</source>
        <translation>Cut the centre last, slice by slice.</translation>
    </message>
    <message>
        <source>Servez le centre entier, en dernier.</source>
        <translation>Serve the centre whole, last.</translation>
    </message>
    <message>
        <source>Coupez de la croix au bord, part par part.</source>
        <translation>Cut from the cross to the edge, slice by slice.</translation>
    </message>
    <message>
        <source>Coupez les rangées d&apos;un bord à l&apos;autre, le long des traits.</source>
        <translation>Cut the rows from edge to edge, along the lines.</translation>
    </message>
    <message>
        <source>Coupez chaque rangée en ses parts.</source>
        <translation>Cut each row into its slices.</translation>
    </message>
    <message>
        <source>Ordre de coupe&#xa0;:</source>
        <translation>Cutting order:</translation>
    </message>
    <message>
        <source>mode d&apos;emploi</source>
        <translation>how to use</translation>
    </message>
    <message>
        <source>Légende, ordre de coupe et assemblage&#xa0;: page %1.</source>
        <translation>Legend, cutting order and joining: page %1.</translation>
    </message>
    <message>
        <source>Assemblage des pages&#xa0;:</source>
        <translation>Joining the pages:</translation>
    </message>
    <message>
        <source>1. Posez les pages comme sur le plan ci-dessous.</source>
        <translation>1. Lay the pages out as on the map below.</translation>
    </message>
    <message>
        <source>2. Superposez les bandes grises de deux pages voisines, croix sur croix (2↔3&#xa0;: pages 2 et 3).</source>
        <translation>2. Lay the grey bands of two neighbouring pages over each other, cross on cross (2↔3: pages 2 and 3).</translation>
    </message>
    <message>
        <source>3. Scotchez les pages, puis découpez le contour.</source>
        <translation>3. Tape the pages together, then cut out the outline.</translation>
    </message>
</context>
<context>
    <name>PdfPrintScaling</name>
    <message>
        <source>Document PDF illisible&#xa0;: %1</source>
        <translation>Unreadable PDF document: %1</translation>
    </message>
</context>
<context>
    <name>PlanPrint</name>
    <message>
        <source>Impossible de relire «&#xa0;%1&#xa0;»&#xa0;: %2.</source>
        <translation>Cannot read “%1” back: %2.</translation>
    </message>
</context>
<context>
    <name>PngWriter</name>
    <message>
        <source>Impossible de coder l&apos;image PNG&#xa0;: %1.</source>
        <translation>Cannot encode the PNG picture: %1.</translation>
    </message>
</context>
<context>
    <name>RtfLabel</name>
    <message>
        <source>Erreur au chargement du flux</source>
        <translation>Error loading the stream</translation>
    </message>
</context>
<context>
    <name>ServingsPlanner</name>
    <message>
        <source>%1 parts</source>
        <translation>%1 slices</translation>
    </message>
    <message>
        <source>%1 part</source>
        <translation>%1 slice</translation>
    </message>
    <message>
        <source>Mariage</source>
        <translation>Wedding</translation>
    </message>
    <message>
        <source>Fête</source>
        <translation>Party</translation>
    </message>
    <message>
        <source>Généreuse</source>
        <translation>Generous</translation>
    </message>
    <message>
        <source>Personnalisée</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>%1 au bord, %2 chacune</source>
        <translation>%1 at the rim, %2 each</translation>
    </message>
    <message>
        <source>%1 parts égales de %2, %3</source>
        <translation>%1 equal slices of %2, %3</translation>
    </message>
    <message>
        <source>%1 part entière de %2, %3</source>
        <translation>%1 whole slice of %2, %3</translation>
    </message>
    <message>
        <source>Centre, rayon %1 : %2 de %3, %4</source>
        <translation>Centre, radius %1: %2 of %3, %4</translation>
    </message>
    <message>
        <source>Anneau %1, de %2 à %3 du centre : %4 de %5</source>
        <translation>Ring %1, %2 to %3 from the centre: %4 of %5</translation>
    </message>
    <message>
        <source>Total : %1</source>
        <translation>Total: %1</translation>
    </message>
    <message>
        <source>%1 × %2, %3 chacune</source>
        <translation>%1 × %2, %3 each</translation>
    </message>
    <message>
        <source>Bande %1, de %2 à %3 du centre : %4 de %5</source>
        <translation>Band %1, %2 to %3 from the centre: %4 of %5</translation>
    </message>
    <message>
        <source>Centre, %1 entre côtés : %2 de %3 chacune</source>
        <translation>Centre, %1 across flats: %2 of %3 each</translation>
    </message>
    <message>
        <source>Rangée %1 : %2 de %3</source>
        <translation>Row %1: %2 of %3</translation>
    </message>
    <message>
        <source>Rond</source>
        <translation>Round</translation>
    </message>
    <message>
        <source>Carré</source>
        <translation>Square</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Hexagone</source>
        <translation>Hexagon</translation>
    </message>
    <message>
        <source>Ovale</source>
        <translation>Oval</translation>
    </message>
    <message>
        <source>carré de %1</source>
        <translation>%1 square</translation>
    </message>
    <message>
        <source>hexagone de %1</source>
        <translation>%1 hexagon</translation>
    </message>
    <message>
        <source>rectangle de %1</source>
        <translation>%1 rectangle</translation>
    </message>
    <message>
        <source>chaque part mesure %1 au bord</source>
        <translation>each slice is %1 wide at the rim</translation>
    </message>
    <message>
        <source>des parts égales ne mesureraient que %1 au bord, moins qu&apos;une portion de %2</source>
        <translation>equal slices would be only %1 wide at the rim, less than a portion of %2</translation>
    </message>
    <message>
        <source>Parts égales : %1.</source>
        <translation>Equal slices: %1.</translation>
    </message>
    <message>
        <source>Anneaux : %1.</source>
        <translation>Rings: %1.</translation>
    </message>
    <message>
        <source>ovale de %1</source>
        <translation>%1 oval</translation>
    </message>
    <message>
        <source>rond de %1</source>
        <translation>%1 round</translation>
    </message>
    <message>
        <source>Gâteau %1 : %2, %3 par part en moyenne</source>
        <translation>%1 cake: %2, %3 per slice on average</translation>
    </message>
</context>
<context>
    <name>SettingTexts</name>
    <message>
        <source>«&#xa0;%1&#xa0;» n&apos;est pas un papier&#xa0;: A4, A3, A5, Letter, Legal... ou largeur x hauteur (210x297mm).</source>
        <translation>“%1” is not a paper: A4, A3, A5, Letter, Legal... or width x height (210x297mm).</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» n&apos;est pas reconnu&#xa0;; les valeurs possibles sont %2.</source>
        <translation>“%1” is not understood; the possible values are %2.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;»&#xa0;: chaque côté du papier mesure de %2 à %3.</source>
        <translation>“%1”: each side of the paper measures from %2 to %3.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» est hors de l&apos;intervalle de %2 à %3.</source>
        <translation>“%1” is outside the range %2 to %3.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» n&apos;est pas une mesure des règles&#xa0;: une longueur pour les deux ou horizontale x verticale (97.5x98.2, en mm).</source>
        <translation>“%1” is not a measure of the rulers: one length for both or horizontal x vertical (97.5x98.2, in mm).</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;»&#xa0;: chaque règle mesurée de %2 à %3 donne une correction de 110&#xa0;% à 90&#xa0;%&#xa0;; au-delà, l&apos;impression est ajustée à la page&#xa0;: imprimez à 100&#xa0;%.</source>
        <translation>“%1”: each ruler measured from %2 to %3 gives a correction from 110 % to 90 %; beyond that, the print is fitted to the page: print at 100 %.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» n&apos;est pas une pièce montée&#xa0;: de 1 à %2 étages, chacun plus petit que celui du dessous, séparés par des virgules, une forme après deux-points (15,20,25cm ou 15cm:rond,20cm:carre,30x20cm:rectangle).</source>
        <translation>“%1” is not a tiered cake: 1 to %2 tiers, each smaller than the one under it, separated by commas, a shape after a colon (15,20,25cm or 15cm:round,20cm:square,30x20cm:rectangle).</translation>
    </message>
</context>
<context>
    <name>ShareTexts</name>
    <message>
        <source>«&#xa0;%1&#xa0;» n&apos;est pas une part&#xa0;: un poids (2), un pourcentage (25 %), un groupe (10x1) ou des convives (6 enfants à ½ part), précédé d&apos;un nom si l&apos;on veut (Marie 2).</source>
        <translation>“%1” is not a share: a weight (2), a percentage (25 %), a group (10x1) or guests (6 children at ½ portion), with a name before it if you like (Marie 2).</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;»&#xa0;: une part compte au moins un et pèse plus que zéro.</source>
        <translation>“%1”: a share counts at least one and weighs more than zero.</translation>
    </message>
    <message>
        <source>%1 parts&#xa0;: c&apos;est plus que les %2 parts d&apos;un gâteau.</source>
        <translation>%1 slices: that is more than the %2 slices of a cake.</translation>
    </message>
    <message>
        <source>Les pourcentages font %1 au lieu de 100&#xa0;%.</source>
        <translation>The percentages add up to %1 instead of 100 %.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;»&#xa0;: les parts sont toutes en pourcentages ou aucune.</source>
        <translation>“%1”: the shares are all percentages or none.</translation>
    </message>
    <message>
        <source>%1 chacune, %2, %3 au bord, %4</source>
        <translation>%1 each, %2, %3 at the rim, %4</translation>
    </message>
    <message>
        <source>%1, %2, %3 au bord, %4</source>
        <translation>%1, %2, %3 at the rim, %4</translation>
    </message>
    <message>
        <source>Parts %1 à %2%3 : %4</source>
        <translation>Slices %1 to %2%3: %4</translation>
    </message>
    <message>
        <source>Part %1%2 : %3</source>
        <translation>Slice %1%2: %3</translation>
    </message>
    <message>
        <source>Aucun convive&#xa0;: écrivez par exemple «&#xa0;10 adultes, 6 enfants à ½ part&#xa0;».</source>
        <translation>No guests: write for example “10 adults, 6 children at ½ portion”.</translation>
    </message>
    <message>
        <source>Parts %1 et %2%3 : %4</source>
        <translation>Slices %1 and %2%3: %4</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>Valeurs modifiées. Sauvegarder ?</source>
        <translation>Values changed. Save?</translation>
    </message>
    <message>
        <source>Fichier projet (*.dat)|*.dat</source>
        <translation>Project file (*.dat)|*.dat</translation>
    </message>
    <message>
        <source>Metafile (*.wmf)|*.wmf</source>
        <translation>Metafile (*.wmf)|*.wmf</translation>
    </message>
    <message>
        <source>a_lire.txt</source>
        <comment>the read-me file of the interface&apos;s language</comment>
        <translation>read_me.txt</translation>
    </message>
    <message>
        <source>Bitmap (*.bmp)|*.bmp|Image PNG (*.png)|*.png</source>
        <translation>Bitmap (*.bmp)|*.bmp|PNG image (*.png)|*.png</translation>
    </message>
</context>
<context>
    <name>TCalibrationDialog</name>
    <message>
        <source>Calibrer l&apos;imprimante</source>
        <translation>Calibrate the printer</translation>
    </message>
    <message>
        <source>&amp;Imprimer la page de calibration</source>
        <translation>&amp;Print the calibration page</translation>
    </message>
    <message>
        <source>Imprimez la page, mesurez ses deux règles de 100 mm, puis saisissez les longueurs mesurées.</source>
        <translation>Print the page, measure its two 100 mm rulers, then type the lengths measured.</translation>
    </message>
    <message>
        <source>Im&amp;primante&#xa0;:</source>
        <translation>&amp;Printer:</translation>
    </message>
    <message>
        <source>Règle &amp;horizontale mesurée (mm)&#xa0;:</source>
        <translation>&amp;Horizontal ruler measured (mm):</translation>
    </message>
    <message>
        <source>Règle &amp;verticale mesurée (mm)&#xa0;:</source>
        <translation>&amp;Vertical ruler measured (mm):</translation>
    </message>
    <message>
        <source>Enregistrer la correction</source>
        <translation>Save the correction</translation>
    </message>
    <message>
        <source>Sans correction</source>
        <translation>No correction</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Aucune imprimante n&apos;est installée.</source>
        <translation>No printer is installed.</translation>
    </message>
    <message>
        <source>Correction enregistrée pour «&#xa0;%1&#xa0;»&#xa0;: imprimez la page de nouveau pour vérifier.</source>
        <translation>Correction saved for “%1”: print the page again to check.</translation>
    </message>
</context>
<context>
    <name>TExportMessage</name>
    <message>
        <source>Ouvrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Ouvrir le dossier</source>
        <translation>Open folder</translation>
    </message>
    <message>
        <source>Enregistré&#xa0;: %1</source>
        <translation>Saved: %1</translation>
    </message>
    <message>
        <source>Gabarit envoyé à l&apos;imprimante «&#xa0;%1&#xa0;».</source>
        <translation>Template sent to the printer “%1”.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» n&apos;existe plus.</source>
        <translation>“%1” no longer exists.</translation>
    </message>
    <message>
        <source>Le bureau n&apos;a pas pu ouvrir «&#xa0;%1&#xa0;»&#xa0;: aucune application ne lui est associée, ou le bureau ne répond pas.</source>
        <translation>The desktop could not open “%1”: no application is associated with it, or the desktop does not answer.</translation>
    </message>
</context>
<context>
    <name>TProject</name>
    <message>
        <source>« %1 » n&apos;est pas un projet Tranchel.</source>
        <translation>“%1” is not a Tranchel project.</translation>
    </message>
    <message>
        <source>Impossible de lire le fichier « %1 » : %2.</source>
        <translation>Cannot read the file “%1”: %2.</translation>
    </message>
</context>
<context>
    <name>TSharesBox</name>
    <message>
        <source>Parts inégales</source>
        <translation>Slices of different sizes</translation>
    </message>
    <message>
        <source>2, 1, 1, 1 ou 50 %, 25 %, 25 % ou 10x1, 6x0.5</source>
        <translation>2, 1, 1, 1 or 50 %, 25 %, 25 % or 10x1, 6x0.5</translation>
    </message>
    <message>
        <source>10 adultes, 6 enfants à ½ part</source>
        <translation>10 adults, 6 children at ½ portion</translation>
    </message>
    <message>
        <source>Proposer</source>
        <translation>Propose</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>Slice</translation>
    </message>
    <message>
        <source>Du gâteau</source>
        <translation>Of the cake</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Au bord</source>
        <translation>At the rim</translation>
    </message>
    <message>
        <source>Surface</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Par&amp;ts&#xa0;:</source>
        <translation>S&amp;hares:</translation>
    </message>
    <message>
        <source>Con&amp;vives&#xa0;:</source>
        <translation>G&amp;uests:</translation>
    </message>
</context>
<context>
    <name>TTemplateDialog</name>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>A3</source>
        <translation>A3</translation>
    </message>
    <message>
        <source>A5</source>
        <translation>A5</translation>
    </message>
    <message>
        <source>Lettre US</source>
        <translation>US Letter</translation>
    </message>
    <message>
        <source>Gabarit à taille réelle</source>
        <translation>True-size template</translation>
    </message>
    <message>
        <source>Numéros des parts</source>
        <translation>Slice numbers</translation>
    </message>
    <message>
        <source>Repère du centre</source>
        <translation>Centre mark</translation>
    </message>
    <message>
        <source>aucun</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Bande de circonférence</source>
        <translation>Circumference strip</translation>
    </message>
    <message>
        <source>&amp;Diamètre&#xa0;:</source>
        <translation>&amp;Diameter:</translation>
    </message>
    <message>
        <source>&amp;Rayon du cercle central&#xa0;:</source>
        <translation>Centre circle &amp;radius:</translation>
    </message>
    <message>
        <source>&amp;Papier&#xa0;:</source>
        <translation>&amp;Paper:</translation>
    </message>
    <message>
        <source>Aperçu...</source>
        <translation>Preview...</translation>
    </message>
    <message>
        <source>Imprimer...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <source>Exporter PDF...</source>
        <translation>Export PDF...</translation>
    </message>
    <message>
        <source>Document PDF (*.pdf)|*.pdf</source>
        <translation>PDF document (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>Exporter SVG...</source>
        <translation>Export SVG...</translation>
    </message>
    <message>
        <source>Dessin SVG (*.svg)|*.svg</source>
        <translation>SVG drawing (*.svg)|*.svg</translation>
    </message>
    <message>
        <source>Exporter DXF...</source>
        <translation>Export DXF...</translation>
    </message>
    <message>
        <source>Dessin DXF (*.dxf)|*.dxf</source>
        <translation>DXF drawing (*.dxf)|*.dxf</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Parts égales</source>
        <translation>Equal slices</translation>
    </message>
    <message>
        <source>Anneaux</source>
        <translation>Rings</translation>
    </message>
    <message>
        <source>Décaler les coupes d&apos;un anneau à l&apos;autre</source>
        <translation>Stagger the cuts from one ring to the next</translation>
    </message>
    <message>
        <source>Dé&amp;coupe&#xa0;:</source>
        <translation>La&amp;yout:</translation>
    </message>
    <message>
        <source>Largeur d&apos;&amp;anneau&#xa0;:</source>
        <translation>Rin&amp;g width:</translation>
    </message>
    <message>
        <source>&amp;Largeur de part&#xa0;:</source>
        <translation>Slice &amp;width:</translation>
    </message>
    <message>
        <source>Portions</source>
        <translation>Portions</translation>
    </message>
    <message>
        <source>Appliquer</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>P&amp;ortion&#xa0;:</source>
        <translation>P&amp;ortion:</translation>
    </message>
    <message>
        <source>Longueur × largeur&#xa0;:</source>
        <translation>Length × width:</translation>
    </message>
    <message>
        <source>Diamètre ramené à %1 (de %2 à %3).</source>
        <translation>Diameter brought to %1 (from %2 to %3).</translation>
    </message>
    <message>
        <source>Largeur d&apos;anneau ramenée à %1 (de %2 à %3).</source>
        <translation>Ring width brought to %1 (from %2 to %3).</translation>
    </message>
    <message>
        <source>Largeur de part ramenée à %1 (de %2 à %3).</source>
        <translation>Slice width brought to %1 (from %2 to %3).</translation>
    </message>
    <message>
        <source>Portion ramenée à %1 (de %2 à %3).</source>
        <translation>Portion brought to %1 (from %2 to %3).</translation>
    </message>
    <message>
        <source>%1 parts depuis %2°, %3 pages %4 portrait.</source>
        <translation>%1 slices from %2°, %3 pages %4 portrait.</translation>
    </message>
    <message>
        <source>%1 parts depuis %2°, %3 pages %4 paysage.</source>
        <translation>%1 slices from %2°, %3 pages %4 landscape.</translation>
    </message>
    <message>
        <source>%1 parts depuis %2°, %3 page %4 portrait.</source>
        <translation>%1 slices from %2°, %3 page %4 portrait.</translation>
    </message>
    <message>
        <source>%1 parts depuis %2°, %3 page %4 paysage.</source>
        <translation>%1 slices from %2°, %3 page %4 landscape.</translation>
    </message>
    <message>
        <source>Aucune imprimante</source>
        <translation>No printer</translation>
    </message>
    <message>
        <source>Fichier de découpe (SVG, DXF&#xa0;: contour et coupes seuls)</source>
        <translation>Cut file (SVG, DXF: outline and cuts alone)</translation>
    </message>
    <message>
        <source>&amp;Forme&#xa0;:</source>
        <translation>&amp;Shape:</translation>
    </message>
    <message>
        <source>D&amp;imensions&#xa0;:</source>
        <translation>D&amp;imensions:</translation>
    </message>
    <message>
        <source>Dimension ramenée à %1 (de %2 à %3).</source>
        <translation>Dimension brought to %1 (from %2 to %3).</translation>
    </message>
    <message>
        <source>Proposition&#xa0;: %1 parts</source>
        <translation>Proposal: %1 slices</translation>
    </message>
    <message>
        <source>%1 parts, %2 pages %3 portrait.</source>
        <translation>%1 slices, %2 pages %3 portrait.</translation>
    </message>
    <message>
        <source>%1 parts, %2 pages %3 paysage.</source>
        <translation>%1 slices, %2 pages %3 landscape.</translation>
    </message>
    <message>
        <source>%1 parts, %2 page %3 portrait.</source>
        <translation>%1 slices, %2 page %3 portrait.</translation>
    </message>
    <message>
        <source>Impression du gabarit...</source>
        <translation>Printing the template...</translation>
    </message>
    <message>
        <source>Export du gabarit...</source>
        <translation>Exporting the template...</translation>
    </message>
    <message>
        <source>Proposition&#xa0;: %1 parts égales (%2)</source>
        <translation>Proposal: %1 equal slices (%2)</translation>
    </message>
    <message>
        <source>Proposition&#xa0;: %1 parts en anneaux (%2)</source>
        <translation>Proposal: %1 slices in rings (%2)</translation>
    </message>
    <message>
        <source>Vérifier la calibration...</source>
        <translation>Check the calibration...</translation>
    </message>
    <message>
        <source>%1 parts, %2 page %3 paysage.</source>
        <translation>%1 slices, %2 page %3 landscape.</translation>
    </message>
    <message>
        <source>Contours des parts (SVG, DXF), largeur de coupe&#xa0;:</source>
        <translation>Piece outlines (SVG, DXF), kerf:</translation>
    </message>
</context>
<context>
    <name>TTierBox</name>
    <message>
        <source>Pièce montée</source>
        <translation>Tiered cake</translation>
    </message>
    <message>
        <source>Forme</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>Taille</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Ajouter un étage</source>
        <translation>Add a tier</translation>
    </message>
    <message>
        <source>Retirer</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Garder l&apos;étage du haut</source>
        <translation>Keep the top tier</translation>
    </message>
    <message>
        <source>Proposer</source>
        <translation>Propose</translation>
    </message>
    <message>
        <source>réserve</source>
        <translation>reserve</translation>
    </message>
    <message>
        <source>Invités&#xa0;:</source>
        <translation>Guests:</translation>
    </message>
    <message>
        <source>Chaque étage doit tenir sur celui du dessous, plus petit dans les deux sens (%1 étages au plus).</source>
        <translation>Each tier must sit on the one under it, smaller both ways (%1 tiers at most).</translation>
    </message>
    <message>
        <source>Aucune pièce montée de %1 étages au plus ne sert %2 parts.</source>
        <translation>No tiered cake of at most %1 tiers serves %2 slices.</translation>
    </message>
    <message>
        <source>Double-cliquez sur une proposition pour la choisir.</source>
        <translation>Double-click a proposal to choose it.</translation>
    </message>
    <message>
        <source>Un seul gâteau&#xa0;: ajoutez des étages ou demandez des propositions.</source>
        <translation>A single cake: add tiers or ask for proposals.</translation>
    </message>
</context>
<context>
    <name>TWorkProgress</name>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TfmAbout</name>
    <message>
        <source>© 2026 Les auteurs de Tranchel</source>
        <translation>© 2026 The Tranchel authors</translation>
    </message>
    <message>
        <source>A propos...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>Initialisation en cours...</source>
        <translation>Initialising...</translation>
    </message>
    <message>
        <source>Remerciements</source>
        <translation>Thanks</translation>
    </message>
    <message>
        <source>Version :</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Copyright :</source>
        <translation>Copyright:</translation>
    </message>
    <message>
        <source>Commentaires :</source>
        <translation>Comments:</translation>
    </message>
    <message>
        <source>Générateur de parts de gâteau</source>
        <translation>Cake slice generator</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TfmMain</name>
    <message>
        <source>Ouvrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Sauver</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Sauver sous...</source>
        <translation>Save as...</translation>
    </message>
    <message>
        <source>Exporter Bitmap</source>
        <translation>Export Bitmap</translation>
    </message>
    <message>
        <source>Exporter Metafile</source>
        <translation>Export Metafile</translation>
    </message>
    <message>
        <source>Imprimer le gabarit...</source>
        <translation>Print template...</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Copier Bitmap</source>
        <translation>Copy Bitmap</translation>
    </message>
    <message>
        <source>Copier Metafile</source>
        <translation>Copy Metafile</translation>
    </message>
    <message>
        <source>A propos...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>Lisez-moi...</source>
        <translation>Read me...</translation>
    </message>
    <message>
        <source>Index de l&apos;aide</source>
        <translation>Help index</translation>
    </message>
    <message>
        <source>Autoriser disproportion hauteur / largeur</source>
        <translation>Allow height / width disproportion</translation>
    </message>
    <message>
        <source>Taille fixe (si non coché, dépend du dimensionnement de la fenêtre)</source>
        <translation>Fixed size (if unticked, follows the window&apos;s size)</translation>
    </message>
    <message>
        <source>Nombre de parts</source>
        <translation>Number of slices</translation>
    </message>
    <message>
        <source>Angle de départ</source>
        <translation>Start angle</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Edition</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Fichier « %1 » introuvable.</source>
        <translation>File “%1” not found.</translation>
    </message>
    <message>
        <source>Calibrer l&apos;imprimante...</source>
        <translation>Calibrate the printer...</translation>
    </message>
    <message>
        <source>Gabarit</source>
        <translation>Template</translation>
    </message>
    <message>
        <source>Gabarit à taille réelle et portions</source>
        <translation>True-size template and servings</translation>
    </message>
    <message>
        <source>Projets récents</source>
        <translation>Recent projects</translation>
    </message>
    <message>
        <source>Le nombre de parts suit la liste des parts inégales du gabarit (Fichier, Imprimer le gabarit...).</source>
        <translation>The number of slices follows the template&apos;s list of slices of different sizes (File, Print template...).</translation>
    </message>
</context>
<context>
    <name>TierTexts</name>
    <message>
        <source>Étage %1 (bas)</source>
        <translation>Tier %1 (bottom)</translation>
    </message>
    <message>
        <source>Étage %1 (haut)</source>
        <translation>Tier %1 (top)</translation>
    </message>
    <message>
        <source>Étage %1</source>
        <translation>Tier %1</translation>
    </message>
    <message>
        <source>rond de %1</source>
        <translation>%1 round</translation>
    </message>
    <message>
        <source>%1 étages</source>
        <translation>%1 tiers</translation>
    </message>
    <message>
        <source>1 étage</source>
        <translation>1 tier</translation>
    </message>
    <message>
        <source>%1 %2 %3, %4 de plus : %5</source>
        <comment>tier count, shape, sizes, surplus, servings</comment>
        <translation>%1 %2 %3, %4 spare: %5</translation>
    </message>
    <message>
        <source>%1 : gardé entier</source>
        <translation>%1: kept whole</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Pièce montée de %1 étages</source>
        <translation>Tiered cake of %1 tiers</translation>
    </message>
    <message>
        <source>Gâteau d&apos;un étage</source>
        <translation>Cake of one tier</translation>
    </message>
    <message>
        <source>gardé entier</source>
        <translation>kept whole</translation>
    </message>
    <message>
        <source>Ordre de découpe, l&apos;étage du haut d&apos;abord : %1.</source>
        <translation>Cutting order, the top tier first: %1.</translation>
    </message>
    <message>
        <source>Les gabarits des étages suivent, chacun sur ses pages.</source>
        <translation>The tiers&apos; templates follow, each on its own pages.</translation>
    </message>
</context>
<context>
    <name>UiThreadCall</name>
    <message>
        <source>Aucune application pour les appels synchrones</source>
        <translation>No application for synchronous calls</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>ce programme ne porte pas de numéro de version.</source>
        <translation>this program carries no version number.</translation>
    </message>
    <message>
        <source>%1
Voir «&#xa0;tranchel --help&#xa0;».</source>
        <translation>%1
See “tranchel --help”.</translation>
    </message>
    <message>
        <source>aucun écran pour ouvrir la fenêtre (ni DISPLAY ni WAYLAND_DISPLAY)&#xa0;; --export écrit une image sans écran.</source>
        <translation>no screen to open the window on (neither DISPLAY nor WAYLAND_DISPLAY); --export writes a picture without a screen.</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» n&apos;est pas un texte UTF-8&#xa0;: ce nom de fichier ne peut pas être représenté exactement.</source>
        <translation>“%1” is not UTF-8 text: this file name cannot be represented exactly.</translation>
    </message>
</context>
</TS>
