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
        <source>The view: written camera, following Zeffik, from behind him</source>
        <translation>Vue : fixe, qui suit Zeffik, de dos</translation>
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
</context>
</TS>
