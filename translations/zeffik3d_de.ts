<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Aufruf: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[Optionen]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumente:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt die Hilfe zu den Befehlszeilenoptionen.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Zeigt die Hilfe samt den Optionen von Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Zeigt die Versionsinformation.</translation>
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
        <translation>Ansicht folgt Zeffik</translation>
    </message>
    <message>
        <source>View from behind</source>
        <translation>Ansicht von hinten</translation>
    </message>
    <message>
        <source>Written camera</source>
        <translation>Feste Kamera</translation>
    </message>
    <message>
        <source>Run lost: R to try again</source>
        <translation>Lauf verloren: R für einen neuen Versuch</translation>
    </message>
    <message>
        <source>Shadow on</source>
        <translation>Schatten an</translation>
    </message>
    <message>
        <source>Shadow off</source>
        <translation>Schatten aus</translation>
    </message>
    <message>
        <source>Floor on</source>
        <translation>Boden an</translation>
    </message>
    <message>
        <source>Floor off</source>
        <translation>Boden aus</translation>
    </message>
    <message>
        <source>Jump marker on</source>
        <translation>Sprungmarke an</translation>
    </message>
    <message>
        <source>Jump marker off</source>
        <translation>Sprungmarke aus</translation>
    </message>
    <message>
        <source>Timer on</source>
        <translation>Zeit an</translation>
    </message>
    <message>
        <source>Timer off</source>
        <translation>Zeit aus</translation>
    </message>
    <message>
        <source>New best</source>
        <translation>Neue Bestzeit</translation>
    </message>
    <message>
        <source>F1 keys</source>
        <translation>F1 Tasten</translation>
    </message>
    <message>
        <source>Best %1</source>
        <translation>Bestzeit %1</translation>
    </message>
</context>
<context>
    <name>command line</name>
    <message>
        <source>Qt&apos;s platform plugin: xcb (X11), wayland, offscreen, ...</source>
        <translation>Qt-Plattform-Plugin: xcb (X11), wayland, offscreen, ...</translation>
    </message>
    <message>
        <source>A folder to load Qt&apos;s platform plugins from.</source>
        <translation>Ordner, aus dem Qt seine Plattform-Plugins lädt.</translation>
    </message>
    <message>
        <source>Qt&apos;s platform theme.</source>
        <translation>Qt-Plattformthema.</translation>
    </message>
    <message>
        <source>Load this Qt plugin too (an input device, for instance).</source>
        <translation>Lädt zusätzlich dieses Qt-Plugin (etwa ein Eingabegerät).</translation>
    </message>
    <message>
        <source>The X display to open instead of $DISPLAY.</source>
        <translation>Der X-Bildschirm, der statt $DISPLAY geöffnet wird.</translation>
    </message>
    <message>
        <source>The first window&apos;s geometry on X11.</source>
        <translation>Lage und Größe des ersten Fensters unter X11.</translation>
    </message>
    <message>
        <source>The first window&apos;s geometry.</source>
        <translation>Lage und Größe des ersten Fensters.</translation>
    </message>
    <message>
        <source>The windows&apos; icon.</source>
        <translation>Das Symbol der Fenster.</translation>
    </message>
    <message>
        <source>The first window&apos;s title.</source>
        <translation>Der Titel des ersten Fensters.</translation>
    </message>
    <message>
        <source>Lay the windows out from right to left.</source>
        <translation>Ordnet die Fenster von rechts nach links an.</translation>
    </message>
    <message>
        <source>Restore this session of the session manager.</source>
        <translation>Stellt diese Sitzung der Sitzungsverwaltung wieder her.</translation>
    </message>
    <message>
        <source>The style of the windows&apos; controls (Fusion, Windows, ...).</source>
        <translation>Der Stil der Bedienelemente (Fusion, Windows, ...).</translation>
    </message>
    <message>
        <source>A style sheet file for the windows&apos; controls.</source>
        <translation>Eine Stylesheet-Datei für die Bedienelemente.</translation>
    </message>
    <message>
        <source>Print at the end how many widgets were left.</source>
        <translation>Gibt am Ende aus, wie viele Widgets übrig waren.</translation>
    </message>
    <message>
        <source>The QML debugger&apos;s port.</source>
        <translation>Der Port des QML-Debuggers.</translation>
    </message>
    <message>
        <source>A small 3D platform game: steer Zeffik from block to block onto the WIN block.
Without a level the launcher opens and lists the levels to choose from.</source>
        <translation>Ein kleines 3D-Hüpfspiel: Steuere Zeffik von Block zu Block auf den WIN-Block.
Ohne Level öffnet sich das Startfenster mit der Liste der Level zur Auswahl.</translation>
    </message>
    <message>
        <source>Read the game&apos;s data files (models, textures, title picture, levels) from &lt;dir&gt;.</source>
        <translation>Liest die Datendateien des Spiels (Modelle, Texturen, Titelbild, Level) aus &lt;Ordner&gt;.</translation>
    </message>
    <message>
        <source>Play the recorded run &lt;run&gt; in the game window, as it went, and end at its end.</source>
        <translation>Spielt den aufgezeichneten Lauf &lt;Lauf&gt; im Spielfenster ab, wie er war, und endet mit ihm.</translation>
    </message>
    <message>
        <source>Write the state after every update to &lt;file&gt;, one line each, as zeffik-replay prints them.</source>
        <translation>Schreibt den Zustand nach jedem Schritt in &lt;Datei&gt;, je eine Zeile, wie zeffik-replay sie ausgibt.</translation>
    </message>
    <message>
        <source>A level file to play at once, without the launcher.</source>
        <translation>Eine Leveldatei, die sofort gespielt wird, ohne das Startfenster.</translation>
    </message>
    <message>
        <source>[level]</source>
        <translation>[Level]</translation>
    </message>
    <message>
        <source>dir</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>run</source>
        <translation>Lauf</translation>
    </message>
    <message>
        <source>file</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Keys and pad buttons:</source>
        <translation>Tasten und Gamepad-Knöpfe:</translation>
    </message>
</context>
<context>
    <name>keys</name>
    <message>
        <source>Keys and pad buttons (F1 hides this)</source>
        <translation>Tasten und Gamepad-Knöpfe (F1 blendet sie aus)</translation>
    </message>
    <message>
        <source>Up, Down</source>
        <translation>Hoch, Runter</translation>
    </message>
    <message>
        <source>D-pad, left stick</source>
        <translation>Steuerkreuz, linker Stick</translation>
    </message>
    <message>
        <source>Walk forward, walk back</source>
        <translation>Vorwärts, rückwärts</translation>
    </message>
    <message>
        <source>Left, Right</source>
        <translation>Links, Rechts</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>Springen</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Umschalt</translation>
    </message>
    <message>
        <source>Zeffik&apos;s standing show-off</source>
        <translation>Zeffiks Angeberpose im Stand</translation>
    </message>
    <message>
        <source>Left drag</source>
        <translation>Ziehen mit links</translation>
    </message>
    <message>
        <source>Right stick up, down</source>
        <translation>Rechter Stick hoch, runter</translation>
    </message>
    <message>
        <source>Camera in and out, sideways; from behind, in and out</source>
        <translation>Kamera näher, weiter, seitwärts; von hinten näher, weiter</translation>
    </message>
    <message>
        <source>Right drag</source>
        <translation>Ziehen mit rechts</translation>
    </message>
    <message>
        <source>Right stick left, right</source>
        <translation>Rechter Stick links, rechts</translation>
    </message>
    <message>
        <source>Camera round the world; from behind, round Zeffik</source>
        <translation>Kamera um die Welt; von hinten um Zeffik</translation>
    </message>
    <message>
        <source>Start the level again</source>
        <translation>Level neu starten</translation>
    </message>
    <message>
        <source>These keys, shown and hidden</source>
        <translation>Diese Tasten ein- und aus</translation>
    </message>
    <message>
        <source>Zeffik&apos;s shadow on and off</source>
        <translation>Zeffiks Schatten an und aus</translation>
    </message>
    <message>
        <source>The floor grid on and off</source>
        <translation>Bodengitter an und aus</translation>
    </message>
    <message>
        <source>The view: written camera, following Zeffik, from behind him</source>
        <translation>Ansicht: fest, folgend, von hinten</translation>
    </message>
    <message>
        <source>The jump marker (where a jump now lands) on and off</source>
        <translation>Sprungmarke (Landestelle) an und aus</translation>
    </message>
    <message>
        <source>The run&apos;s time shown and hidden</source>
        <translation>Laufzeit ein- und aus</translation>
    </message>
    <message>
        <source>Full screen on and off</source>
        <translation>Vollbild an und aus</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Quit the game</source>
        <translation>Spiel beenden</translation>
    </message>
</context>
<context>
    <name>launcher</name>
    <message>
        <source>Use the arrow keys to move zeffik around the screen.  Space bar to jump.  The aim is to jump on the WIN block, and avoid the red radioactive blocks.</source>
        <translation>Mit den Pfeiltasten bewegst du Zeffik.  Leertaste zum Springen.  Ziel ist es, auf den WIN-Block zu springen und die roten radioaktiven Blöcke zu meiden.</translation>
    </message>
    <message>
        <source>The mouse will move the camera, holding down the left button will move the camera in and sidways while the right button will rotate the camera.</source>
        <translation>Die Maus bewegt die Kamera: mit gedrückter linker Taste hinein, heraus und seitwärts, mit der rechten Taste dreht sie sich.</translation>
    </message>
    <message>
        <source>Play Level</source>
        <translation>Level spielen</translation>
    </message>
</context>
</TS>
