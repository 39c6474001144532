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
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unbekannte Option „%1“.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Unbekannte Optionen: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Nach „%1“ fehlt ein Wert.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Unerwarteter Wert nach „%1“.</translation>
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
    <message>
        <source>Sunk in a block: Space jumps him out</source>
        <translation>In einem Block versunken: Leertaste springt ihn heraus</translation>
    </message>
    <message>
        <source>Sunk in a block: Up and Space together jump him out</source>
        <translation>In einem Block versunken: Hoch und Leertaste zusammen springen ihn heraus</translation>
    </message>
    <message>
        <source>Sunk in a block: turn with Left or Right, then Space jumps him out</source>
        <translation>In einem Block versunken: mit Links oder Rechts drehen, dann springt ihn die Leertaste heraus</translation>
    </message>
    <message>
        <source>Sunk in a block, and no jump gets him out: R starts again</source>
        <translation>In einem Block versunken, kein Sprung hilft: R startet neu</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Music and sounds</source>
        <translation>Musik und Geräusche</translation>
    </message>
    <message>
        <source>Sounds only</source>
        <translation>Nur Geräusche</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>N goes on to the next level once this one is won</source>
        <translation>N geht zum nächsten Level, sobald dieses gewonnen ist</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Wiederholung</translation>
    </message>
    <message>
        <source>The way to win hidden</source>
        <translation>Der Weg zum Sieg verborgen</translation>
    </message>
    <message>
        <source>The way to win shown</source>
        <translation>Der Weg zum Sieg gezeigt</translation>
    </message>
    <message>
        <source>Looking for the way to win...</source>
        <translation>Der Weg zum Sieg wird gesucht...</translation>
    </message>
    <message>
        <source>No way to win to show:</source>
        <translation>Kein Weg zum Sieg zu zeigen:</translation>
    </message>
    <message>
        <source>No way to win to show: the search found none within its limit</source>
        <translation>Kein Weg zum Sieg zu zeigen: die Suche fand keinen in ihrer Grenze</translation>
    </message>
    <message>
        <source>The ghost of your best run hidden</source>
        <translation>Der Geist deines besten Laufs ausgeblendet</translation>
    </message>
    <message>
        <source>The ghost of your best run shown</source>
        <translation>Der Geist deines besten Laufs eingeblendet</translation>
    </message>
    <message>
        <source>No best run of this level yet: win it first</source>
        <translation>Noch kein bester Lauf in diesem Level: gewinne es zuerst</translation>
    </message>
</context>
<context>
    <name>check</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: can be won in %n move(s) (%2)</source>
        <translation>
            <numerusform>%1: in %n Zug zu gewinnen (%2)</numerusform>
            <numerusform>%1: in %n Zügen zu gewinnen (%2)</numerusform>
        </translation>
    </message>
    <message>
        <source>; also at %1</source>
        <translation>; auch bei %1</translation>
    </message>
    <message>
        <source>; can be won at %1</source>
        <translation>; zu gewinnen bei %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: cannot be won at %2 (%n place(s) tried%3): %4</source>
        <translation>
            <numerusform>%1: bei %2 nicht zu gewinnen (%n Ort versucht%3): %4</numerusform>
            <numerusform>%1: bei %2 nicht zu gewinnen (%n Orte versucht%3): %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: undecided after %n place(s)</source>
        <translation>
            <numerusform>%1: unentschieden nach %n Ort</numerusform>
            <numerusform>%1: unentschieden nach %n Orten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n trap place(s) (the first at x %1, z %2, height level %3)</source>
        <translation>
            <numerusform>, %n Fallenort (der erste bei x %1, z %2, Höhe %3)</numerusform>
            <numerusform>, %n Fallenorte (der erste bei x %1, z %2, Höhe %3)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, traps not known after %n place(s)</source>
        <translation>
            <numerusform>, Fallen unbekannt nach %n Ort</numerusform>
            <numerusform>, Fallen unbekannt nach %n Orten</numerusform>
        </translation>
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
    <message>
        <source>%1 (see zeffik3d --help)</source>
        <translation>%1 (siehe zeffik3d --help)</translation>
    </message>
    <message>
        <source>one level at a time, not %1</source>
        <translation>ein Level auf einmal, nicht %1</translation>
    </message>
    <message>
        <source>--data needs a folder</source>
        <translation>--data braucht einen Ordner</translation>
    </message>
    <message>
        <source>a level or a replay, not both</source>
        <translation>ein Level oder eine Wiedergabe, nicht beides</translation>
    </message>
    <message>
        <source>Say of each level given whether it can be won, one line a level, with no window. Exit status 0 when every one can be won at 16 ms a frame, 1 when one cannot or does not load, 3 when one is undecided.</source>
        <translation>Sagt zu jedem angegebenen Level, ob es zu gewinnen ist, eine Zeile je Level, ohne Fenster. Endstatus 0, wenn jedes bei 16 ms je Bild zu gewinnen ist, 1, wenn eines nicht zu gewinnen ist oder nicht lädt, 3, wenn eines unentschieden bleibt.</translation>
    </message>
    <message>
        <source>With --check: check at &lt;ms&gt; milliseconds a frame only.</source>
        <translation>Mit --check: nur bei &lt;ms&gt; Millisekunden je Bild prüfen.</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>--frame-ms goes with --check</source>
        <translation>--frame-ms gehört zu --check</translation>
    </message>
    <message>
        <source>--frame-ms needs a whole number of milliseconds from 1 to %1</source>
        <translation>--frame-ms braucht eine ganze Zahl Millisekunden von 1 bis %1</translation>
    </message>
    <message>
        <source>Build the level &lt;file&gt; in the level maker (the file is made on the first save if it does not exist).</source>
        <translation>Das Level &lt;Datei&gt; im Level-Baukasten bauen (die Datei entsteht beim ersten Speichern, wenn es sie noch nicht gibt).</translation>
    </message>
    <message>
        <source>--edit takes the level itself, alone</source>
        <translation>--edit nimmt das Level selbst, allein</translation>
    </message>
    <message>
        <source>--edit needs a level file</source>
        <translation>--edit braucht eine Level-Datei</translation>
    </message>
    <message>
        <source>--check needs a level</source>
        <translation>--check braucht ein Level</translation>
    </message>
</context>
<context>
    <name>errors</name>
    <message>
        <source>%1 is not a number like 2, -1 or 0.5</source>
        <translation>%1 ist keine Zahl wie 2, -1 oder 0.5</translation>
    </message>
    <message>
        <source>%1: %2, line %3: %4</source>
        <translation>%1: %2, Zeile %3: %4</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the field is empty</source>
        <translation>das Feld ist leer</translation>
    </message>
    <message>
        <source>%1: %2: the closing quote is missing</source>
        <translation>%1: %2: das schließende Anführungszeichen fehlt</translation>
    </message>
    <message>
        <source>%1 is too large</source>
        <translation>%1 ist zu groß</translation>
    </message>
    <message>
        <source>%1 is not a whole number</source>
        <translation>%1 ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>%1 is outside -32768..32767</source>
        <translation>%1 liegt außerhalb von -32768..32767</translation>
    </message>
    <message>
        <source>header</source>
        <translation>Kopfzeile</translation>
    </message>
    <message>
        <source>record %1</source>
        <translation>Datensatz %1</translation>
    </message>
    <message>
        <source>%1, field type</source>
        <translation>%1, Feld type</translation>
    </message>
    <message>
        <source>%1, field x</source>
        <translation>%1, Feld x</translation>
    </message>
    <message>
        <source>%1, field z</source>
        <translation>%1, Feld z</translation>
    </message>
    <message>
        <source>%1, field y</source>
        <translation>%1, Feld y</translation>
    </message>
    <message>
        <source>cannot read the picture %1: %2</source>
        <translation>das Bild %1 lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>%1: not a BMP picture</source>
        <translation>%1: kein BMP-Bild</translation>
    </message>
    <message>
        <source>%1: cannot be read: %2</source>
        <translation>%1: lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>the clipper is bound to no window</source>
        <translation>der Clipper ist an kein Fenster gebunden</translation>
    </message>
    <message>
        <source>the window cannot show OpenGL drawing</source>
        <translation>das Fenster kann keine OpenGL-Grafik zeigen</translation>
    </message>
    <message>
        <source>no usable render driver</source>
        <translation>kein brauchbarer Grafiktreiber</translation>
    </message>
    <message>
        <source>the render driver cannot draw an image that large</source>
        <translation>der Grafiktreiber kann kein so großes Bild zeichnen</translation>
    </message>
    <message>
        <source>the device&apos;s window is gone</source>
        <translation>das Fenster des Geräts ist weg</translation>
    </message>
    <message>
        <source>the device cannot draw on its window</source>
        <translation>das Gerät kann nicht in sein Fenster zeichnen</translation>
    </message>
    <message>
        <source>no usable render driver (shader: %1)</source>
        <translation>kein brauchbarer Grafiktreiber (Shader: %1)</translation>
    </message>
    <message>
        <source>the settings</source>
        <translation>die Einstellungen</translation>
    </message>
    <message>
        <source>value does not fit a whole number of this size</source>
        <translation>der Wert passt in keine ganze Zahl dieser Größe</translation>
    </message>
    <message>
        <source>whole-number result out of range</source>
        <translation>ganzzahliges Ergebnis außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>value does not fit a 32-bit float</source>
        <translation>der Wert passt in keine 32-Bit-Gleitkommazahl</translation>
    </message>
    <message>
        <source>floating-point result is not finite</source>
        <translation>das Gleitkommaergebnis ist nicht endlich</translation>
    </message>
    <message>
        <source>index %1 outside 0..%2</source>
        <translation>Index %1 außerhalb von 0..%2</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 ist ein Ordner</translation>
    </message>
    <message>
        <source>%1: a loop of symbolic links</source>
        <translation>%1: eine Schleife symbolischer Links</translation>
    </message>
    <message>
        <source>%1 is a named pipe</source>
        <translation>%1 ist eine benannte Pipe</translation>
    </message>
    <message>
        <source>%1 is a character device</source>
        <translation>%1 ist ein zeichenorientiertes Gerät</translation>
    </message>
    <message>
        <source>%1 is a block device</source>
        <translation>%1 ist ein blockorientiertes Gerät</translation>
    </message>
    <message>
        <source>%1 is a socket</source>
        <translation>%1 ist ein Socket</translation>
    </message>
    <message>
        <source>%1 is not a plain file</source>
        <translation>%1 ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB, more than a file of its kind holds</source>
        <translation>%1 ist größer als %2 MiB, mehr als eine Datei dieser Art enthält</translation>
    </message>
    <message>
        <source>not enough memory to load %1</source>
        <translation>nicht genug Speicher, um %1 zu laden</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Überlauf</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genügend Speicher</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Index außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Division durch Null</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Typen unverträglich</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Einlesen hinter Dateiende</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Datei zu groß</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Fehler beim Zugriff auf Pfad/Datei</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>Automation error</source>
        <translation>Automatisierungsfehler</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>could not keep %1 (%2); what was kept before stays as it was</source>
        <translation>konnte %1 nicht sichern (%2); was vorher gesichert war, bleibt, wie es war</translation>
    </message>
    <message>
        <source>Could not keep %1</source>
        <translation>Konnte %1 nicht sichern</translation>
    </message>
    <message>
        <source>DirectDrawCreateClipper takes no flags</source>
        <translation>DirectDrawCreateClipper nimmt keine Flags</translation>
    </message>
    <message>
        <source>the window has no client area on screen to draw on</source>
        <translation>das Fenster hat auf dem Bildschirm keinen Innenbereich zum Zeichnen</translation>
    </message>
    <message>
        <source>SetHWnd takes no flags</source>
        <translation>SetHWnd nimmt keine Flags</translation>
    </message>
    <message>
        <source>SetHWnd needs a window</source>
        <translation>SetHWnd braucht ein Fenster</translation>
    </message>
    <message>
        <source>CreateDeviceFromClipper needs a clipper</source>
        <translation>CreateDeviceFromClipper braucht einen Clipper</translation>
    </message>
    <message>
        <source>no such render driver</source>
        <translation>diesen Grafiktreiber gibt es nicht</translation>
    </message>
    <message>
        <source>a device needs a width and a height</source>
        <translation>ein Gerät braucht eine Breite und eine Höhe</translation>
    </message>
    <message>
        <source>unknown combine type %1</source>
        <translation>unbekannte Verknüpfungsart %1</translation>
    </message>
    <message>
        <source>rotation about a zero axis</source>
        <translation>Drehung um eine Nullachse</translation>
    </message>
    <message>
        <source>orientation needs a direction and an up vector that differ</source>
        <translation>die Ausrichtung braucht eine Richtung und einen Aufwärtsvektor, die sich unterscheiden</translation>
    </message>
    <message>
        <source>a frame cannot be its own child</source>
        <translation>ein Frame kann nicht sein eigenes Kind sein</translation>
    </message>
    <message>
        <source>not a child of this frame</source>
        <translation>kein Kind dieses Frames</translation>
    </message>
    <message>
        <source>AddLight needs a light</source>
        <translation>AddLight braucht ein Licht</translation>
    </message>
    <message>
        <source>AddVisual needs a visual</source>
        <translation>AddVisual braucht ein Visual</translation>
    </message>
    <message>
        <source>CreateViewport needs a device and a camera</source>
        <translation>CreateViewport braucht ein Gerät und eine Kamera</translation>
    </message>
    <message>
        <source>the viewport does not fit the device</source>
        <translation>der Viewport passt nicht auf das Gerät</translation>
    </message>
    <message>
        <source>the back plane must lie beyond the front plane</source>
        <translation>die hintere Ebene muss hinter der vorderen liegen</translation>
    </message>
    <message>
        <source>Render needs a frame</source>
        <translation>Render braucht einen Frame</translation>
    </message>
    <message>
        <source>list entry %1</source>
        <translation>Listeneintrag %1</translation>
    </message>
    <message>
        <source>%1: line %2: %3</source>
        <translation>%1: Zeile %2: %3</translation>
    </message>
    <message>
        <source>%1, field x: the block lies too far out (%2)</source>
        <translation>%1, Feld x: der Block liegt zu weit draußen (%2)</translation>
    </message>
    <message>
        <source>%1, field y: the block lies too far out (%2)</source>
        <translation>%1, Feld y: der Block liegt zu weit draußen (%2)</translation>
    </message>
    <message>
        <source>%1, field z: the block lies too far out (%2)</source>
        <translation>%1, Feld z: der Block liegt zu weit draußen (%2)</translation>
    </message>
    <message>
        <source>%1: a level holds at most %2 blocks</source>
        <translation>%1: ein Level enthält höchstens %2 Blöcke</translation>
    </message>
    <message>
        <source>%1, field type: block type %2 has no mesh (%3)</source>
        <translation>%1, Feld type: Blocktyp %2 hat kein Modell (%3)</translation>
    </message>
    <message>
        <source>%1, field type: block type %2 is not one of 0 to %3</source>
        <translation>%1, Feld type: Blocktyp %2 liegt nicht zwischen 0 und %3</translation>
    </message>
    <message>
        <source>the best times</source>
        <translation>die Bestzeiten</translation>
    </message>
    <message>
        <source>the run</source>
        <translation>den Lauf</translation>
    </message>
    <message>
        <source>the best run</source>
        <translation>den besten Lauf</translation>
    </message>
    <message>
        <source>a window already shown cannot change its toolkit</source>
        <translation>ein bereits gezeigtes Fenster kann sein Toolkit nicht wechseln</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true oder false</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation>eine ganze Zahl von %1 bis %2</translation>
    </message>
    <message>
        <source>one of %1</source>
        <translation>eines von %1</translation>
    </message>
    <message>
        <source>the kept setting %1 is &quot;%2&quot;, which is not %3: it is taken as its default, and the file is left as it is</source>
        <translation>die gespeicherte Einstellung %1 ist „%2“, das ist nicht %3: sie gilt als ihr Standardwert, und die Datei bleibt, wie sie ist</translation>
    </message>
    <message>
        <source>the name of a key</source>
        <translation>der Name einer Taste</translation>
    </message>
    <message>
        <source>a key that no other action has</source>
        <translation>eine Taste, die keine andere Aktion hat</translation>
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
    <message>
        <source>Wheel, Page Up/Down</source>
        <translation>Mausrad, Bild auf/ab</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Strg</translation>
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
        <translation>Feststelltaste</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Bild auf</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Bild ab</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Pos1</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Runter</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfg</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Entf</translation>
    </message>
    <message>
        <source>View nearer, farther; tilt</source>
        <translation>Ansicht näher, weiter; neigen</translation>
    </message>
    <message>
        <source>Pause, and play on</source>
        <translation>Pause, und weiterspielen</translation>
    </message>
    <message>
        <source>Y (as L)</source>
        <translation>Y (wie L)</translation>
    </message>
    <message>
        <source>2, 4, End</source>
        <translation>2, 4, Ende</translation>
    </message>
    <message>
        <source>Next level once won; back to the list</source>
        <translation>Nächstes Level, wenn gewonnen; zurück zur Liste</translation>
    </message>
    <message>
        <source>Replay ×2, ×4; End: stop after its last outcome</source>
        <translation>Wiederholung ×2, ×4; Ende: Schluss nach dem letzten Ausgang</translation>
    </message>
    <message>
        <source>Walk forward</source>
        <translation>Vorwärts gehen</translation>
    </message>
    <message>
        <source>Walk back</source>
        <translation>Rückwärts gehen</translation>
    </message>
    <message>
        <source>Turn left</source>
        <translation>Nach links drehen</translation>
    </message>
    <message>
        <source>Turn right</source>
        <translation>Nach rechts drehen</translation>
    </message>
    <message>
        <source>Tilt the view up</source>
        <translation>Ansicht nach oben neigen</translation>
    </message>
    <message>
        <source>Tilt the view down</source>
        <translation>Ansicht nach unten neigen</translation>
    </message>
    <message>
        <source>Next level once won</source>
        <translation>Nächstes Level nach dem Sieg</translation>
    </message>
    <message>
        <source>Back to the list of levels</source>
        <translation>Zurück zur Liste der Level</translation>
    </message>
    <message>
        <source>Replay twice as fast</source>
        <translation>Wiedergabe doppelt so schnell</translation>
    </message>
    <message>
        <source>Replay four times as fast</source>
        <translation>Wiedergabe viermal so schnell</translation>
    </message>
    <message>
        <source>Replay: stop after its last outcome</source>
        <translation>Wiedergabe: nach ihrem letzten Ausgang aufhören</translation>
    </message>
    <message>
        <source>Sound: music and sounds, sounds only, silent</source>
        <translation>Ton: Musik und Geräusche, nur Geräusche, stumm</translation>
    </message>
    <message>
        <source>The view: written camera, following Zeffik, from behind him (to jump with)</source>
        <translation>Ansicht: fest, folgend, von hinten (zum Springen)</translation>
    </message>
    <message>
        <source>The way to win shown by a second Zeffik, and hidden</source>
        <translation>Der Weg zum Sieg, von einem zweiten Zeffik gezeigt, und verborgen</translation>
    </message>
    <message>
        <source>The ghost of your best run on this level shown and hidden</source>
        <translation>Der Geist deines besten Laufs in diesem Level ein- und ausgeblendet</translation>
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
    <message>
        <source>New level</source>
        <translation>Neues Level</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Add level...</source>
        <translation>Level hinzufügen...</translation>
    </message>
    <message>
        <source>There is no folder for your own levels.</source>
        <translation>Es gibt keinen Ordner für deine eigenen Level.</translation>
    </message>
    <message>
        <source>The level cannot be copied: %1</source>
        <translation>Das Level lässt sich nicht kopieren: %1</translation>
    </message>
    <message>
        <source>Add level</source>
        <translation>Level hinzufügen</translation>
    </message>
    <message>
        <source>Levels (*.txt)</source>
        <translation>Level (*.txt)</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>This level cannot be added: %1</source>
        <translation>Dieses Level lässt sich nicht hinzufügen: %1</translation>
    </message>
</context>
<context>
    <name>maker</name>
    <message>
        <source>Playing the level as it stands: Tab or Escape goes back to the maker</source>
        <translation>Das Level wird gespielt, wie es ist: Tab oder Escape führt zurück zum Baukasten</translation>
    </message>
    <message>
        <source>The game does not load this file: %1</source>
        <translation>Das Spiel lädt diese Datei nicht: %1</translation>
    </message>
    <message>
        <source>Cursor x %1, z %2, height %3</source>
        <translation>Cursor x %1, z %2, Höhe %3</translation>
    </message>
    <message>
        <source>%1 of %2 blocks: the last one a level holds</source>
        <translation>%1 von %2 Blöcken: der letzte, den ein Level fasst</translation>
    </message>
    <message>
        <source>%1 of %2 blocks</source>
        <translation>%1 von %2 Blöcken</translation>
    </message>
    <message>
        <source>(not saved)</source>
        <translation>(nicht gespeichert)</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Nichts rückgängig zu machen</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Nichts zu wiederholen</translation>
    </message>
    <message>
        <source>A level holds at most %1 blocks</source>
        <translation>Ein Level fasst höchstens %1 Blöcke</translation>
    </message>
    <message>
        <source>The block types are 0 to 4</source>
        <translation>Die Blocktypen sind 0 bis 4</translation>
    </message>
    <message>
        <source>No block can stand there</source>
        <translation>Dort kann kein Block stehen</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>Saved, but the game does not load it: %1</source>
        <translation>Gespeichert, aber das Spiel lädt es nicht: %1</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Gespeichert: %1</translation>
    </message>
    <message>
        <source>The level&apos;s hint, its first line:</source>
        <translation>Der Hinweis des Levels, seine erste Zeile:</translation>
    </message>
    <message>
        <source>The level has changes that are not saved. Leave without saving them?</source>
        <translation>Das Level hat Änderungen, die nicht gespeichert sind. Ohne Speichern verlassen?</translation>
    </message>
    <message>
        <source>No blocks yet</source>
        <translation>Noch keine Blöcke</translation>
    </message>
    <message>
        <source>Can be won in %1 moves</source>
        <translation>Gewinnbar in %1 Zügen</translation>
    </message>
    <message>
        <source>Cannot be won</source>
        <translation>Nicht gewinnbar</translation>
    </message>
    <message>
        <source>Undecided after %1 places</source>
        <translation>Unentschieden nach %1 Stellen</translation>
    </message>
    <message>
        <source>%1 trap places (red)</source>
        <translation>%1 Fallenstellen (rot)</translation>
    </message>
    <message>
        <source>Thinking...</source>
        <translation>Denke nach...</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message>
        <source>Zeffik&apos;s shadow</source>
        <translation>Zeffiks Schatten</translation>
    </message>
    <message>
        <source>Floor grid</source>
        <translation>Bodengitter</translation>
    </message>
    <message>
        <source>Jump marker</source>
        <translation>Sprungmarke</translation>
    </message>
    <message>
        <source>View from behind</source>
        <translation>Ansicht von hinten</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Zeffik3D settings</source>
        <translation>Zeffik3D-Einstellungen</translation>
    </message>
    <message>
        <source>Each level starts with:</source>
        <translation>Jedes Level beginnt mit:</translation>
    </message>
    <message>
        <source>Keys: click a key, then press the new one. Pad buttons stay as they are.</source>
        <translation>Tasten: eine Taste anklicken, dann die neue drücken. Die Gamepad-Knöpfe bleiben, wie sie sind.</translation>
    </message>
    <message>
        <source>Press a key</source>
        <translation>Taste drücken</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Standard wiederherstellen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>That key cannot be chosen: press another.</source>
        <translation>Diese Taste lässt sich nicht wählen: eine andere drücken.</translation>
    </message>
    <message>
        <source>%1 is already the key for: %2</source>
        <translation>%1 ist schon die Taste für: %2</translation>
    </message>
    <message>
        <source>Music and sounds</source>
        <translation>Musik und Geräusche</translation>
    </message>
    <message>
        <source>Sounds only</source>
        <translation>Nur Geräusche</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Geräusche</translation>
    </message>
    <message>
        <source>M plays</source>
        <translation>M spielt</translation>
    </message>
</context>
<context>
    <name>solver</name>
    <message>
        <source>turning to eight headings</source>
        <translation>Drehen in acht Richtungen</translation>
    </message>
    <message>
        <source>heading straight on</source>
        <translation>geradeaus</translation>
    </message>
    <message>
        <source>walking</source>
        <translation>Gehen</translation>
    </message>
    <message>
        <source>stopping</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>jumping</source>
        <translation>Springen</translation>
    </message>
    <message>
        <source>jumping at most %1 times</source>
        <translation>höchstens %1 Sprünge</translation>
    </message>
    <message>
        <source>from the very edge too</source>
        <translation>auch von der äußersten Kante</translation>
    </message>
    <message>
        <source>but not from the last stretch before an edge</source>
        <translation>aber nicht vom letzten Stück vor einer Kante</translation>
    </message>
    <message>
        <source>no play of the kinds tried wins (%1)</source>
        <translation>kein Spiel der versuchten Arten gewinnt (%1)</translation>
    </message>
</context>
</TS>
