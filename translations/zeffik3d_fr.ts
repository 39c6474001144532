<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Utilisation : %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[options]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options :</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Arguments :</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Affiche l&apos;aide sur les options de la ligne de commande.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Affiche l&apos;aide, options propres à Qt comprises.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Affiche la version.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Option inconnue « %1 ».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Options inconnues : %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Valeur manquante après « %1 ».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valeur inattendue après « %1 ».</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>captions</name>
    <message>
        <source>View following Zeffik</source>
        <translation>Vue qui suit Zeffik</translation>
    </message>
    <message>
        <source>View from behind</source>
        <translation>Vue de derrière</translation>
    </message>
    <message>
        <source>Written camera</source>
        <translation>Caméra fixe</translation>
    </message>
    <message>
        <source>Run lost: R to try again</source>
        <translation>Partie perdue : R pour réessayer</translation>
    </message>
    <message>
        <source>Shadow on</source>
        <translation>Ombre activée</translation>
    </message>
    <message>
        <source>Shadow off</source>
        <translation>Ombre désactivée</translation>
    </message>
    <message>
        <source>Floor on</source>
        <translation>Sol activé</translation>
    </message>
    <message>
        <source>Floor off</source>
        <translation>Sol désactivé</translation>
    </message>
    <message>
        <source>Jump marker on</source>
        <translation>Repère de saut activé</translation>
    </message>
    <message>
        <source>Jump marker off</source>
        <translation>Repère de saut désactivé</translation>
    </message>
    <message>
        <source>Timer on</source>
        <translation>Chrono activé</translation>
    </message>
    <message>
        <source>Timer off</source>
        <translation>Chrono désactivé</translation>
    </message>
    <message>
        <source>New best</source>
        <translation>Nouveau record</translation>
    </message>
    <message>
        <source>F1 keys</source>
        <translation>F1 touches</translation>
    </message>
    <message>
        <source>Best %1</source>
        <translation>Record %1</translation>
    </message>
    <message>
        <source>Sunk in a block: Space jumps him out</source>
        <translation>Enfoncé dans un bloc : Espace l&apos;en fait sortir d&apos;un saut</translation>
    </message>
    <message>
        <source>Sunk in a block: Up and Space together jump him out</source>
        <translation>Enfoncé dans un bloc : Haut et Espace ensemble l&apos;en font sortir d&apos;un saut</translation>
    </message>
    <message>
        <source>Sunk in a block: turn with Left or Right, then Space jumps him out</source>
        <translation>Enfoncé dans un bloc : tournez avec Gauche ou Droite, puis Espace l&apos;en fait sortir d&apos;un saut</translation>
    </message>
    <message>
        <source>Sunk in a block, and no jump gets him out: R starts again</source>
        <translation>Enfoncé dans un bloc, aucun saut ne l&apos;en sort : R recommence</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Music and sounds</source>
        <translation>Musique et sons</translation>
    </message>
    <message>
        <source>Sounds only</source>
        <translation>Sons seuls</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Silence</translation>
    </message>
    <message>
        <source>N goes on to the next level once this one is won</source>
        <translation>N passe au niveau suivant une fois celui-ci gagné</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Rediffusion</translation>
    </message>
    <message>
        <source>The way to win hidden</source>
        <translation>Le chemin de la victoire caché</translation>
    </message>
    <message>
        <source>The way to win shown</source>
        <translation>Le chemin de la victoire montré</translation>
    </message>
    <message>
        <source>Looking for the way to win...</source>
        <translation>Recherche du chemin de la victoire...</translation>
    </message>
    <message>
        <source>No way to win to show:</source>
        <translation>Aucun chemin de la victoire à montrer :</translation>
    </message>
    <message>
        <source>No way to win to show: the search found none within its limit</source>
        <translation>Aucun chemin de la victoire à montrer : la recherche n’en a trouvé aucun dans sa limite</translation>
    </message>
    <message>
        <source>The ghost of your best run hidden</source>
        <translation>Le fantôme de ta meilleure partie masqué</translation>
    </message>
    <message>
        <source>The ghost of your best run shown</source>
        <translation>Le fantôme de ta meilleure partie affiché</translation>
    </message>
    <message>
        <source>No best run of this level yet: win it first</source>
        <translation>Pas encore de meilleure partie sur ce niveau : gagne-le d&apos;abord</translation>
    </message>
</context>
<context>
    <name>check</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: can be won in %n move(s) (%2)</source>
        <translation>
            <numerusform>%1 : peut être gagné en %n coup (%2)</numerusform>
            <numerusform>%1 : peut être gagné en %n coups (%2)</numerusform>
        </translation>
    </message>
    <message>
        <source>; also at %1</source>
        <translation>; ni à %1</translation>
    </message>
    <message>
        <source>; can be won at %1</source>
        <translation>; gagnable à %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: cannot be won at %2 (%n place(s) tried%3): %4</source>
        <translation>
            <numerusform>%1 : ne peut pas être gagné à %2 (%n endroit essayé%3) : %4</numerusform>
            <numerusform>%1 : ne peut pas être gagné à %2 (%n endroits essayés%3) : %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: undecided after %n place(s)</source>
        <translation>
            <numerusform>%1 : indécis après %n endroit</numerusform>
            <numerusform>%1 : indécis après %n endroits</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n trap place(s) (the first at x %1, z %2, height level %3)</source>
        <translation>
            <numerusform>, %n endroit piège (le premier en x %1, z %2, hauteur %3)</numerusform>
            <numerusform>, %n endroits pièges (le premier en x %1, z %2, hauteur %3)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, traps not known after %n place(s)</source>
        <translation>
            <numerusform>, pièges inconnus après %n endroit</numerusform>
            <numerusform>, pièges inconnus après %n endroits</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>command line</name>
    <message>
        <source>Qt&apos;s platform plugin: xcb (X11), wayland, offscreen, ...</source>
        <translation>Greffon de plateforme de Qt : xcb (X11), wayland, offscreen, ...</translation>
    </message>
    <message>
        <source>A folder to load Qt&apos;s platform plugins from.</source>
        <translation>Dossier d&apos;où charger les greffons de plateforme de Qt.</translation>
    </message>
    <message>
        <source>Qt&apos;s platform theme.</source>
        <translation>Thème de plateforme de Qt.</translation>
    </message>
    <message>
        <source>Load this Qt plugin too (an input device, for instance).</source>
        <translation>Charge aussi ce greffon de Qt (un périphérique d&apos;entrée, par exemple).</translation>
    </message>
    <message>
        <source>The X display to open instead of $DISPLAY.</source>
        <translation>L&apos;écran X à ouvrir au lieu de $DISPLAY.</translation>
    </message>
    <message>
        <source>The first window&apos;s geometry on X11.</source>
        <translation>Position et taille de la première fenêtre sous X11.</translation>
    </message>
    <message>
        <source>The first window&apos;s geometry.</source>
        <translation>Position et taille de la première fenêtre.</translation>
    </message>
    <message>
        <source>The windows&apos; icon.</source>
        <translation>L&apos;icône des fenêtres.</translation>
    </message>
    <message>
        <source>The first window&apos;s title.</source>
        <translation>Le titre de la première fenêtre.</translation>
    </message>
    <message>
        <source>Lay the windows out from right to left.</source>
        <translation>Dispose les fenêtres de droite à gauche.</translation>
    </message>
    <message>
        <source>Restore this session of the session manager.</source>
        <translation>Restaure cette session du gestionnaire de sessions.</translation>
    </message>
    <message>
        <source>The style of the windows&apos; controls (Fusion, Windows, ...).</source>
        <translation>Le style des contrôles des fenêtres (Fusion, Windows, ...).</translation>
    </message>
    <message>
        <source>A style sheet file for the windows&apos; controls.</source>
        <translation>Un fichier de feuille de style pour les contrôles des fenêtres.</translation>
    </message>
    <message>
        <source>Print at the end how many widgets were left.</source>
        <translation>Affiche à la fin combien de widgets restaient.</translation>
    </message>
    <message>
        <source>The QML debugger&apos;s port.</source>
        <translation>Le port du débogueur QML.</translation>
    </message>
    <message>
        <source>A small 3D platform game: steer Zeffik from block to block onto the WIN block.
Without a level the launcher opens and lists the levels to choose from.</source>
        <translation>Un petit jeu de plateforme en 3D : guidez Zeffik de bloc en bloc jusqu&apos;au bloc WIN.
Sans niveau, la fenêtre de départ s&apos;ouvre et liste les niveaux à choisir.</translation>
    </message>
    <message>
        <source>Read the game&apos;s data files (models, textures, title picture, levels) from &lt;dir&gt;.</source>
        <translation>Lit les fichiers de données du jeu (modèles, textures, image de titre, niveaux) dans &lt;dossier&gt;.</translation>
    </message>
    <message>
        <source>Play the recorded run &lt;run&gt; in the game window, as it went, and end at its end.</source>
        <translation>Rejoue la partie enregistrée &lt;partie&gt; dans la fenêtre du jeu, telle qu&apos;elle s&apos;est déroulée, et s&apos;arrête à sa fin.</translation>
    </message>
    <message>
        <source>Write the state after every update to &lt;file&gt;, one line each, as zeffik-replay prints them.</source>
        <translation>Écrit l&apos;état après chaque mise à jour dans &lt;fichier&gt;, une ligne chacune, comme zeffik-replay les affiche.</translation>
    </message>
    <message>
        <source>A level file to play at once, without the launcher.</source>
        <translation>Un fichier de niveau à jouer tout de suite, sans la fenêtre de départ.</translation>
    </message>
    <message>
        <source>[level]</source>
        <translation>[niveau]</translation>
    </message>
    <message>
        <source>dir</source>
        <translation>dossier</translation>
    </message>
    <message>
        <source>run</source>
        <translation>partie</translation>
    </message>
    <message>
        <source>file</source>
        <translation>fichier</translation>
    </message>
    <message>
        <source>level</source>
        <translation>niveau</translation>
    </message>
    <message>
        <source>Keys and pad buttons:</source>
        <translation>Touches et boutons de manette :</translation>
    </message>
    <message>
        <source>%1 (see zeffik3d --help)</source>
        <translation>%1 (voir zeffik3d --help)</translation>
    </message>
    <message>
        <source>one level at a time, not %1</source>
        <translation>un niveau à la fois, pas %1</translation>
    </message>
    <message>
        <source>--data needs a folder</source>
        <translation>--data demande un dossier</translation>
    </message>
    <message>
        <source>a level or a replay, not both</source>
        <translation>un niveau ou une relecture, pas les deux</translation>
    </message>
    <message>
        <source>Say of each level given whether it can be won, one line a level, with no window. Exit status 0 when every one can be won at 16 ms a frame, 1 when one cannot or does not load, 3 when one is undecided.</source>
        <translation>Dit de chaque niveau donné s&apos;il peut être gagné, une ligne par niveau, sans fenêtre. Code de sortie 0 si tous peuvent être gagnés à 16 ms par image, 1 si l&apos;un ne le peut pas ou ne se charge pas, 3 si l&apos;un reste indécis.</translation>
    </message>
    <message>
        <source>With --check: check at &lt;ms&gt; milliseconds a frame only.</source>
        <translation>Avec --check : vérifier seulement à &lt;ms&gt; millisecondes par image.</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>--frame-ms goes with --check</source>
        <translation>--frame-ms va avec --check</translation>
    </message>
    <message>
        <source>--frame-ms needs a whole number of milliseconds from 1 to %1</source>
        <translation>--frame-ms demande un nombre entier de millisecondes de 1 à %1</translation>
    </message>
    <message>
        <source>Build the level &lt;file&gt; in the level maker (the file is made on the first save if it does not exist).</source>
        <translation>Construire le niveau &lt;fichier&gt; dans l’éditeur de niveaux (le fichier est créé au premier enregistrement s’il n’existe pas).</translation>
    </message>
    <message>
        <source>--edit takes the level itself, alone</source>
        <translation>--edit prend le niveau lui-même, seul</translation>
    </message>
    <message>
        <source>--edit needs a level file</source>
        <translation>--edit demande un fichier de niveau</translation>
    </message>
    <message>
        <source>--check needs a level</source>
        <translation>--check demande un niveau</translation>
    </message>
</context>
<context>
    <name>errors</name>
    <message>
        <source>%1 is not a number like 2, -1 or 0.5</source>
        <translation>%1 n’est pas un nombre comme 2, -1 ou 0.5</translation>
    </message>
    <message>
        <source>%1: %2, line %3: %4</source>
        <translation>%1 : %2, ligne %3 : %4</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>the field is empty</source>
        <translation>le champ est vide</translation>
    </message>
    <message>
        <source>%1: %2: the closing quote is missing</source>
        <translation>%1 : %2 : le guillemet fermant manque</translation>
    </message>
    <message>
        <source>%1 is too large</source>
        <translation>%1 est trop grand</translation>
    </message>
    <message>
        <source>%1 is not a whole number</source>
        <translation>%1 n’est pas un nombre entier</translation>
    </message>
    <message>
        <source>%1 is outside -32768..32767</source>
        <translation>%1 est hors de -32768..32767</translation>
    </message>
    <message>
        <source>header</source>
        <translation>en-tête</translation>
    </message>
    <message>
        <source>record %1</source>
        <translation>enregistrement %1</translation>
    </message>
    <message>
        <source>%1, field type</source>
        <translation>%1, champ type</translation>
    </message>
    <message>
        <source>%1, field x</source>
        <translation>%1, champ x</translation>
    </message>
    <message>
        <source>%1, field z</source>
        <translation>%1, champ z</translation>
    </message>
    <message>
        <source>%1, field y</source>
        <translation>%1, champ y</translation>
    </message>
    <message>
        <source>cannot read the picture %1: %2</source>
        <translation>impossible de lire l’image %1 : %2</translation>
    </message>
    <message>
        <source>%1: not a BMP picture</source>
        <translation>%1 : ce n’est pas une image BMP</translation>
    </message>
    <message>
        <source>%1: cannot be read: %2</source>
        <translation>%1 : illisible : %2</translation>
    </message>
    <message>
        <source>the clipper is bound to no window</source>
        <translation>le clipper n’est lié à aucune fenêtre</translation>
    </message>
    <message>
        <source>the window cannot show OpenGL drawing</source>
        <translation>la fenêtre ne peut pas afficher de dessin OpenGL</translation>
    </message>
    <message>
        <source>no usable render driver</source>
        <translation>aucun pilote de rendu utilisable</translation>
    </message>
    <message>
        <source>the render driver cannot draw an image that large</source>
        <translation>le pilote de rendu ne peut pas dessiner une image aussi grande</translation>
    </message>
    <message>
        <source>the device&apos;s window is gone</source>
        <translation>la fenêtre du périphérique a disparu</translation>
    </message>
    <message>
        <source>the device cannot draw on its window</source>
        <translation>le périphérique ne peut pas dessiner dans sa fenêtre</translation>
    </message>
    <message>
        <source>no usable render driver (shader: %1)</source>
        <translation>aucun pilote de rendu utilisable (shader : %1)</translation>
    </message>
    <message>
        <source>the settings</source>
        <translation>les réglages</translation>
    </message>
    <message>
        <source>value does not fit a whole number of this size</source>
        <translation>la valeur ne tient pas dans un entier de cette taille</translation>
    </message>
    <message>
        <source>whole-number result out of range</source>
        <translation>résultat entier hors limites</translation>
    </message>
    <message>
        <source>value does not fit a 32-bit float</source>
        <translation>la valeur ne tient pas dans un flottant de 32 bits</translation>
    </message>
    <message>
        <source>floating-point result is not finite</source>
        <translation>le résultat en virgule flottante n’est pas fini</translation>
    </message>
    <message>
        <source>index %1 outside 0..%2</source>
        <translation>indice %1 hors de 0..%2</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 est un dossier</translation>
    </message>
    <message>
        <source>%1: a loop of symbolic links</source>
        <translation>%1 : une boucle de liens symboliques</translation>
    </message>
    <message>
        <source>%1 is a named pipe</source>
        <translation>%1 est un tube nommé</translation>
    </message>
    <message>
        <source>%1 is a character device</source>
        <translation>%1 est un périphérique en mode caractère</translation>
    </message>
    <message>
        <source>%1 is a block device</source>
        <translation>%1 est un périphérique en mode bloc</translation>
    </message>
    <message>
        <source>%1 is a socket</source>
        <translation>%1 est un socket</translation>
    </message>
    <message>
        <source>%1 is not a plain file</source>
        <translation>%1 n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB, more than a file of its kind holds</source>
        <translation>%1 dépasse %2 Mio, plus qu’un fichier de ce genre n’en contient</translation>
    </message>
    <message>
        <source>not enough memory to load %1</source>
        <translation>pas assez de mémoire pour charger %1</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Dépassement de capacité</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>L’indice n’appartient pas à la sélection</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Division par zéro</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Incompatibilité de type</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Lecture au-delà de la fin du fichier</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Fichier trop volumineux</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission refusée</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Erreur d’accès au chemin/fichier</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Automation error</source>
        <translation>Erreur d’automatisation</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>could not keep %1 (%2); what was kept before stays as it was</source>
        <translation>impossible de garder %1 (%2) ; ce qui était gardé avant reste tel quel</translation>
    </message>
    <message>
        <source>Could not keep %1</source>
        <translation>Impossible de garder %1</translation>
    </message>
    <message>
        <source>DirectDrawCreateClipper takes no flags</source>
        <translation>DirectDrawCreateClipper ne prend aucun drapeau</translation>
    </message>
    <message>
        <source>the window has no client area on screen to draw on</source>
        <translation>la fenêtre n’a pas de zone cliente à l’écran où dessiner</translation>
    </message>
    <message>
        <source>SetHWnd takes no flags</source>
        <translation>SetHWnd ne prend aucun drapeau</translation>
    </message>
    <message>
        <source>SetHWnd needs a window</source>
        <translation>SetHWnd demande une fenêtre</translation>
    </message>
    <message>
        <source>CreateDeviceFromClipper needs a clipper</source>
        <translation>CreateDeviceFromClipper demande un clipper</translation>
    </message>
    <message>
        <source>no such render driver</source>
        <translation>ce pilote de rendu n’existe pas</translation>
    </message>
    <message>
        <source>a device needs a width and a height</source>
        <translation>un périphérique demande une largeur et une hauteur</translation>
    </message>
    <message>
        <source>unknown combine type %1</source>
        <translation>type de combinaison inconnu %1</translation>
    </message>
    <message>
        <source>rotation about a zero axis</source>
        <translation>rotation autour d’un axe nul</translation>
    </message>
    <message>
        <source>orientation needs a direction and an up vector that differ</source>
        <translation>l’orientation demande une direction et un vecteur haut différents</translation>
    </message>
    <message>
        <source>a frame cannot be its own child</source>
        <translation>un cadre ne peut pas être son propre enfant</translation>
    </message>
    <message>
        <source>not a child of this frame</source>
        <translation>pas un enfant de ce cadre</translation>
    </message>
    <message>
        <source>AddLight needs a light</source>
        <translation>AddLight demande une lumière</translation>
    </message>
    <message>
        <source>AddVisual needs a visual</source>
        <translation>AddVisual demande un visuel</translation>
    </message>
    <message>
        <source>CreateViewport needs a device and a camera</source>
        <translation>CreateViewport demande un périphérique et une caméra</translation>
    </message>
    <message>
        <source>the viewport does not fit the device</source>
        <translation>la zone d’affichage ne tient pas dans le périphérique</translation>
    </message>
    <message>
        <source>the back plane must lie beyond the front plane</source>
        <translation>le plan arrière doit être au-delà du plan avant</translation>
    </message>
    <message>
        <source>Render needs a frame</source>
        <translation>Render demande un cadre</translation>
    </message>
    <message>
        <source>list entry %1</source>
        <translation>entrée de liste %1</translation>
    </message>
    <message>
        <source>%1: line %2: %3</source>
        <translation>%1 : ligne %2 : %3</translation>
    </message>
    <message>
        <source>%1, field x: the block lies too far out (%2)</source>
        <translation>%1, champ x : le bloc est trop loin (%2)</translation>
    </message>
    <message>
        <source>%1, field y: the block lies too far out (%2)</source>
        <translation>%1, champ y : le bloc est trop loin (%2)</translation>
    </message>
    <message>
        <source>%1, field z: the block lies too far out (%2)</source>
        <translation>%1, champ z : le bloc est trop loin (%2)</translation>
    </message>
    <message>
        <source>%1: a level holds at most %2 blocks</source>
        <translation>%1 : un niveau contient au plus %2 blocs</translation>
    </message>
    <message>
        <source>%1, field type: block type %2 has no mesh (%3)</source>
        <translation>%1, champ type : le type de bloc %2 n’a pas de maillage (%3)</translation>
    </message>
    <message>
        <source>%1, field type: block type %2 is not one of 0 to %3</source>
        <translation>%1, champ type : le type de bloc %2 n’est pas entre 0 et %3</translation>
    </message>
    <message>
        <source>the best times</source>
        <translation>les meilleurs temps</translation>
    </message>
    <message>
        <source>the run</source>
        <translation>la partie</translation>
    </message>
    <message>
        <source>the best run</source>
        <translation>la meilleure partie</translation>
    </message>
    <message>
        <source>a window already shown cannot change its toolkit</source>
        <translation>une fenêtre déjà affichée ne peut pas changer de boîte à outils</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true ou false</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation>un nombre entier de %1 à %2</translation>
    </message>
    <message>
        <source>one of %1</source>
        <translation>l&apos;un de %1</translation>
    </message>
    <message>
        <source>the kept setting %1 is &quot;%2&quot;, which is not %3: it is taken as its default, and the file is left as it is</source>
        <translation>le réglage conservé %1 vaut « %2 », qui n&apos;est pas %3 : sa valeur par défaut est prise, et le fichier reste tel quel</translation>
    </message>
    <message>
        <source>the name of a key</source>
        <translation>le nom d&apos;une touche</translation>
    </message>
    <message>
        <source>a key that no other action has</source>
        <translation>une touche qu&apos;aucune autre action n&apos;a</translation>
    </message>
</context>
<context>
    <name>keys</name>
    <message>
        <source>Keys and pad buttons (F1 hides this)</source>
        <translation>Touches et boutons de manette (F1 les masque)</translation>
    </message>
    <message>
        <source>Up, Down</source>
        <translation>Haut, Bas</translation>
    </message>
    <message>
        <source>D-pad, left stick</source>
        <translation>Croix, stick gauche</translation>
    </message>
    <message>
        <source>Walk forward, walk back</source>
        <translation>Avancer, reculer</translation>
    </message>
    <message>
        <source>Left, Right</source>
        <translation>Gauche, Droite</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Tourner</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>Sauter</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Maj</translation>
    </message>
    <message>
        <source>Zeffik&apos;s standing show-off</source>
        <translation>Parade de Zeffik</translation>
    </message>
    <message>
        <source>Left drag</source>
        <translation>Glisser gauche</translation>
    </message>
    <message>
        <source>Right stick up, down</source>
        <translation>Stick droit haut, bas</translation>
    </message>
    <message>
        <source>Camera in and out, sideways; from behind, in and out</source>
        <translation>Caméra proche, loin, de côté ; de dos, proche, loin</translation>
    </message>
    <message>
        <source>Right drag</source>
        <translation>Glisser droit</translation>
    </message>
    <message>
        <source>Right stick left, right</source>
        <translation>Stick droit gauche, droite</translation>
    </message>
    <message>
        <source>Camera round the world; from behind, round Zeffik</source>
        <translation>Caméra autour du monde ; de dos, de Zeffik</translation>
    </message>
    <message>
        <source>Start the level again</source>
        <translation>Recommencer le niveau</translation>
    </message>
    <message>
        <source>These keys, shown and hidden</source>
        <translation>Ces touches, affichées ou non</translation>
    </message>
    <message>
        <source>Zeffik&apos;s shadow on and off</source>
        <translation>Ombre de Zeffik, oui ou non</translation>
    </message>
    <message>
        <source>The floor grid on and off</source>
        <translation>Grille du sol, oui ou non</translation>
    </message>
    <message>
        <source>The jump marker (where a jump now lands) on and off</source>
        <translation>Repère de saut, oui ou non</translation>
    </message>
    <message>
        <source>The run&apos;s time shown and hidden</source>
        <translation>Temps de la partie, oui ou non</translation>
    </message>
    <message>
        <source>Full screen on and off</source>
        <translation>Plein écran, oui ou non</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>Quit the game</source>
        <translation>Quitter le jeu</translation>
    </message>
    <message>
        <source>Wheel, Page Up/Down</source>
        <translation>Molette, Page préc./suiv.</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retour arrière</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Verr Maj</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page préc.</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page suiv.</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Inser</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Suppr</translation>
    </message>
    <message>
        <source>View nearer, farther; tilt</source>
        <translation>Vue plus près, plus loin ; incliner</translation>
    </message>
    <message>
        <source>Pause, and play on</source>
        <translation>Pause, puis reprendre</translation>
    </message>
    <message>
        <source>Y (as L)</source>
        <translation>Y (comme L)</translation>
    </message>
    <message>
        <source>2, 4, End</source>
        <translation>2, 4, Fin</translation>
    </message>
    <message>
        <source>Next level once won; back to the list</source>
        <translation>Niveau suivant une fois gagné ; retour à la liste</translation>
    </message>
    <message>
        <source>Replay ×2, ×4; End: stop after its last outcome</source>
        <translation>Rediffusion ×2, ×4 ; Fin : arrêt après le dernier résultat</translation>
    </message>
    <message>
        <source>Walk forward</source>
        <translation>Avancer</translation>
    </message>
    <message>
        <source>Walk back</source>
        <translation>Reculer</translation>
    </message>
    <message>
        <source>Turn left</source>
        <translation>Tourner à gauche</translation>
    </message>
    <message>
        <source>Turn right</source>
        <translation>Tourner à droite</translation>
    </message>
    <message>
        <source>Tilt the view up</source>
        <translation>Incliner la vue vers le haut</translation>
    </message>
    <message>
        <source>Tilt the view down</source>
        <translation>Incliner la vue vers le bas</translation>
    </message>
    <message>
        <source>Next level once won</source>
        <translation>Niveau suivant une fois gagné</translation>
    </message>
    <message>
        <source>Back to the list of levels</source>
        <translation>Retour à la liste des niveaux</translation>
    </message>
    <message>
        <source>Replay twice as fast</source>
        <translation>Revoir deux fois plus vite</translation>
    </message>
    <message>
        <source>Replay four times as fast</source>
        <translation>Revoir quatre fois plus vite</translation>
    </message>
    <message>
        <source>Replay: stop after its last outcome</source>
        <translation>Revoir : s&apos;arrêter après la dernière issue</translation>
    </message>
    <message>
        <source>Sound: music and sounds, sounds only, silent</source>
        <translation>Son : musique et sons, sons seuls, silence</translation>
    </message>
    <message>
        <source>The view: written camera, following Zeffik, from behind him (to jump with)</source>
        <translation>Vue : fixe, qui suit Zeffik, de dos (pour sauter)</translation>
    </message>
    <message>
        <source>The way to win shown by a second Zeffik, and hidden</source>
        <translation>Le chemin de la victoire montré par un second Zeffik, et caché</translation>
    </message>
    <message>
        <source>The ghost of your best run on this level shown and hidden</source>
        <translation>Le fantôme de ta meilleure partie sur ce niveau affiché et masqué</translation>
    </message>
</context>
<context>
    <name>launcher</name>
    <message>
        <source>Use the arrow keys to move zeffik around the screen.  Space bar to jump.  The aim is to jump on the WIN block, and avoid the red radioactive blocks.</source>
        <translation>Déplacez Zeffik avec les flèches.  Espace pour sauter.  Le but est de sauter sur le bloc WIN en évitant les blocs rouges radioactifs.</translation>
    </message>
    <message>
        <source>The mouse will move the camera, holding down the left button will move the camera in and sidways while the right button will rotate the camera.</source>
        <translation>La souris déplace la caméra : bouton gauche enfoncé, elle avance, recule et glisse de côté ; avec le bouton droit, elle tourne.</translation>
    </message>
    <message>
        <source>Play Level</source>
        <translation>Jouer le niveau</translation>
    </message>
    <message>
        <source>New level</source>
        <translation>Nouveau niveau</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Add level...</source>
        <translation>Ajouter un niveau...</translation>
    </message>
    <message>
        <source>There is no folder for your own levels.</source>
        <translation>Il n’y a pas de dossier pour vos propres niveaux.</translation>
    </message>
    <message>
        <source>The level cannot be copied: %1</source>
        <translation>Le niveau ne peut pas être copié : %1</translation>
    </message>
    <message>
        <source>Add level</source>
        <translation>Ajouter un niveau</translation>
    </message>
    <message>
        <source>Levels (*.txt)</source>
        <translation>Niveaux (*.txt)</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Réglages...</translation>
    </message>
    <message>
        <source>This level cannot be added: %1</source>
        <translation>Ce niveau ne peut pas être ajouté : %1</translation>
    </message>
</context>
<context>
    <name>maker</name>
    <message>
        <source>Playing the level as it stands: Tab or Escape goes back to the maker</source>
        <translation>Le niveau se joue tel qu’il est : Tab ou Échap revient à l’éditeur</translation>
    </message>
    <message>
        <source>The game does not load this file: %1</source>
        <translation>Le jeu ne charge pas ce fichier : %1</translation>
    </message>
    <message>
        <source>Cursor x %1, z %2, height %3</source>
        <translation>Curseur x %1, z %2, hauteur %3</translation>
    </message>
    <message>
        <source>%1 of %2 blocks: the last one a level holds</source>
        <translation>%1 blocs sur %2 : le dernier qu’un niveau contient</translation>
    </message>
    <message>
        <source>%1 of %2 blocks</source>
        <translation>%1 blocs sur %2</translation>
    </message>
    <message>
        <source>(not saved)</source>
        <translation>(non enregistré)</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Rien à annuler</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Rien à rétablir</translation>
    </message>
    <message>
        <source>A level holds at most %1 blocks</source>
        <translation>Un niveau contient au plus %1 blocs</translation>
    </message>
    <message>
        <source>The block types are 0 to 4</source>
        <translation>Les types de bloc vont de 0 à 4</translation>
    </message>
    <message>
        <source>No block can stand there</source>
        <translation>Aucun bloc ne peut se trouver là</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Non enregistré : %1</translation>
    </message>
    <message>
        <source>Saved, but the game does not load it: %1</source>
        <translation>Enregistré, mais le jeu ne le charge pas : %1</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Enregistré : %1</translation>
    </message>
    <message>
        <source>The level&apos;s hint, its first line:</source>
        <translation>L’indice du niveau, sa première ligne :</translation>
    </message>
    <message>
        <source>The level has changes that are not saved. Leave without saving them?</source>
        <translation>Le niveau a des changements non enregistrés. Quitter sans les enregistrer ?</translation>
    </message>
    <message>
        <source>No blocks yet</source>
        <translation>Pas encore de blocs</translation>
    </message>
    <message>
        <source>Can be won in %1 moves</source>
        <translation>Peut être gagné en %1 coups</translation>
    </message>
    <message>
        <source>Cannot be won</source>
        <translation>Ne peut pas être gagné</translation>
    </message>
    <message>
        <source>Undecided after %1 places</source>
        <translation>Indécis après %1 positions</translation>
    </message>
    <message>
        <source>%1 trap places (red)</source>
        <translation>%1 positions pièges (en rouge)</translation>
    </message>
    <message>
        <source>Thinking...</source>
        <translation>Réflexion...</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message>
        <source>Zeffik&apos;s shadow</source>
        <translation>Ombre de Zeffik</translation>
    </message>
    <message>
        <source>Floor grid</source>
        <translation>Grille du sol</translation>
    </message>
    <message>
        <source>Jump marker</source>
        <translation>Repère de saut</translation>
    </message>
    <message>
        <source>View from behind</source>
        <translation>Vue de derrière</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Zeffik3D settings</source>
        <translation>Réglages de Zeffik3D</translation>
    </message>
    <message>
        <source>Each level starts with:</source>
        <translation>Chaque niveau commence avec :</translation>
    </message>
    <message>
        <source>Keys: click a key, then press the new one. Pad buttons stay as they are.</source>
        <translation>Touches : cliquez sur une touche, puis appuyez sur la nouvelle. Les boutons de la manette ne changent pas.</translation>
    </message>
    <message>
        <source>Press a key</source>
        <translation>Appuyez sur une touche</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>That key cannot be chosen: press another.</source>
        <translation>Cette touche ne peut pas être choisie : appuyez sur une autre.</translation>
    </message>
    <message>
        <source>%1 is already the key for: %2</source>
        <translation>%1 est déjà la touche de : %2</translation>
    </message>
    <message>
        <source>Music and sounds</source>
        <translation>Musique et sons</translation>
    </message>
    <message>
        <source>Sounds only</source>
        <translation>Sons seuls</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Silence</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effets</translation>
    </message>
    <message>
        <source>M plays</source>
        <translation>M joue</translation>
    </message>
</context>
<context>
    <name>solver</name>
    <message>
        <source>turning to eight headings</source>
        <translation>tourner vers huit directions</translation>
    </message>
    <message>
        <source>heading straight on</source>
        <translation>aller tout droit</translation>
    </message>
    <message>
        <source>walking</source>
        <translation>marcher</translation>
    </message>
    <message>
        <source>stopping</source>
        <translation>s&apos;arrêter</translation>
    </message>
    <message>
        <source>jumping</source>
        <translation>sauter</translation>
    </message>
    <message>
        <source>jumping at most %1 times</source>
        <translation>sauter au plus %1 fois</translation>
    </message>
    <message>
        <source>from the very edge too</source>
        <translation>aussi depuis le bord même</translation>
    </message>
    <message>
        <source>but not from the last stretch before an edge</source>
        <translation>mais pas depuis le dernier bout avant un bord</translation>
    </message>
    <message>
        <source>no play of the kinds tried wins (%1)</source>
        <translation>aucun jeu des sortes essayées ne gagne (%1)</translation>
    </message>
</context>
</TS>
