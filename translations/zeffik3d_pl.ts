<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Użycie: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opcje]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opcje:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumenty:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Wyświetla pomoc dotyczącą opcji wiersza poleceń.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Wyświetla pomoc wraz z opcjami właściwymi dla Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Wyświetla wersję.</translation>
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
        <translation>Widok podąża za Zeffikiem</translation>
    </message>
    <message>
        <source>View from behind</source>
        <translation>Widok z tyłu</translation>
    </message>
    <message>
        <source>Written camera</source>
        <translation>Stała kamera</translation>
    </message>
    <message>
        <source>Run lost: R to try again</source>
        <translation>Przejazd przegrany: R, by spróbować ponownie</translation>
    </message>
    <message>
        <source>Shadow on</source>
        <translation>Cień włączony</translation>
    </message>
    <message>
        <source>Shadow off</source>
        <translation>Cień wyłączony</translation>
    </message>
    <message>
        <source>Floor on</source>
        <translation>Podłoga włączona</translation>
    </message>
    <message>
        <source>Floor off</source>
        <translation>Podłoga wyłączona</translation>
    </message>
    <message>
        <source>Jump marker on</source>
        <translation>Znacznik skoku włączony</translation>
    </message>
    <message>
        <source>Jump marker off</source>
        <translation>Znacznik skoku wyłączony</translation>
    </message>
    <message>
        <source>Timer on</source>
        <translation>Stoper włączony</translation>
    </message>
    <message>
        <source>Timer off</source>
        <translation>Stoper wyłączony</translation>
    </message>
    <message>
        <source>New best</source>
        <translation>Nowy rekord</translation>
    </message>
    <message>
        <source>F1 keys</source>
        <translation>F1 klawisze</translation>
    </message>
    <message>
        <source>Best %1</source>
        <translation>Rekord %1</translation>
    </message>
</context>
<context>
    <name>command line</name>
    <message>
        <source>Qt&apos;s platform plugin: xcb (X11), wayland, offscreen, ...</source>
        <translation>Wtyczka platformy Qt: xcb (X11), wayland, offscreen, ...</translation>
    </message>
    <message>
        <source>A folder to load Qt&apos;s platform plugins from.</source>
        <translation>Katalog, z którego Qt wczytuje wtyczki platformy.</translation>
    </message>
    <message>
        <source>Qt&apos;s platform theme.</source>
        <translation>Motyw platformy Qt.</translation>
    </message>
    <message>
        <source>Load this Qt plugin too (an input device, for instance).</source>
        <translation>Wczytuje też tę wtyczkę Qt (na przykład urządzenie wejściowe).</translation>
    </message>
    <message>
        <source>The X display to open instead of $DISPLAY.</source>
        <translation>Ekran X otwierany zamiast $DISPLAY.</translation>
    </message>
    <message>
        <source>The first window&apos;s geometry on X11.</source>
        <translation>Położenie i rozmiar pierwszego okna w X11.</translation>
    </message>
    <message>
        <source>The first window&apos;s geometry.</source>
        <translation>Położenie i rozmiar pierwszego okna.</translation>
    </message>
    <message>
        <source>The windows&apos; icon.</source>
        <translation>Ikona okien.</translation>
    </message>
    <message>
        <source>The first window&apos;s title.</source>
        <translation>Tytuł pierwszego okna.</translation>
    </message>
    <message>
        <source>Lay the windows out from right to left.</source>
        <translation>Układa okna od prawej do lewej.</translation>
    </message>
    <message>
        <source>Restore this session of the session manager.</source>
        <translation>Przywraca tę sesję menedżera sesji.</translation>
    </message>
    <message>
        <source>The style of the windows&apos; controls (Fusion, Windows, ...).</source>
        <translation>Styl kontrolek okien (Fusion, Windows, ...).</translation>
    </message>
    <message>
        <source>A style sheet file for the windows&apos; controls.</source>
        <translation>Plik arkusza stylów dla kontrolek okien.</translation>
    </message>
    <message>
        <source>Print at the end how many widgets were left.</source>
        <translation>Wypisuje na końcu, ile widżetów pozostało.</translation>
    </message>
    <message>
        <source>The QML debugger&apos;s port.</source>
        <translation>Port debugera QML.</translation>
    </message>
    <message>
        <source>A small 3D platform game: steer Zeffik from block to block onto the WIN block.
Without a level the launcher opens and lists the levels to choose from.</source>
        <translation>Mała gra platformowa 3D: prowadź Zeffika z bloku na blok aż na blok WIN.
Bez poziomu otwiera się okno startowe z listą poziomów do wyboru.</translation>
    </message>
    <message>
        <source>Read the game&apos;s data files (models, textures, title picture, levels) from &lt;dir&gt;.</source>
        <translation>Czyta pliki danych gry (modele, tekstury, obraz tytułowy, poziomy) z &lt;katalog&gt;.</translation>
    </message>
    <message>
        <source>Play the recorded run &lt;run&gt; in the game window, as it went, and end at its end.</source>
        <translation>Odtwarza nagrany przejazd &lt;nagranie&gt; w oknie gry tak, jak przebiegł, i kończy się wraz z nim.</translation>
    </message>
    <message>
        <source>Write the state after every update to &lt;file&gt;, one line each, as zeffik-replay prints them.</source>
        <translation>Zapisuje stan po każdej aktualizacji do &lt;plik&gt;, po jednym wierszu, tak jak wypisuje je zeffik-replay.</translation>
    </message>
    <message>
        <source>A level file to play at once, without the launcher.</source>
        <translation>Plik poziomu do zagrania od razu, bez okna startowego.</translation>
    </message>
    <message>
        <source>[level]</source>
        <translation>[poziom]</translation>
    </message>
    <message>
        <source>dir</source>
        <translation>katalog</translation>
    </message>
    <message>
        <source>run</source>
        <translation>nagranie</translation>
    </message>
    <message>
        <source>file</source>
        <translation>plik</translation>
    </message>
    <message>
        <source>level</source>
        <translation>poziom</translation>
    </message>
    <message>
        <source>Keys and pad buttons:</source>
        <translation>Klawisze i przyciski pada:</translation>
    </message>
</context>
<context>
    <name>keys</name>
    <message>
        <source>Keys and pad buttons (F1 hides this)</source>
        <translation>Klawisze i przyciski pada (F1 je ukrywa)</translation>
    </message>
    <message>
        <source>Up, Down</source>
        <translation>Góra, Dół</translation>
    </message>
    <message>
        <source>D-pad, left stick</source>
        <translation>Krzyżak, lewa gałka</translation>
    </message>
    <message>
        <source>Walk forward, walk back</source>
        <translation>Idź naprzód, idź wstecz</translation>
    </message>
    <message>
        <source>Left, Right</source>
        <translation>Lewo, Prawo</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Obrót</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spacja</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>Skok</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Zeffik&apos;s standing show-off</source>
        <translation>Popis Zeffika w miejscu</translation>
    </message>
    <message>
        <source>Left drag</source>
        <translation>Przeciąganie lewym</translation>
    </message>
    <message>
        <source>Right stick up, down</source>
        <translation>Prawa gałka góra, dół</translation>
    </message>
    <message>
        <source>Camera in and out, sideways; from behind, in and out</source>
        <translation>Kamera bliżej, dalej, w bok; z tyłu bliżej i dalej</translation>
    </message>
    <message>
        <source>Right drag</source>
        <translation>Przeciąganie prawym</translation>
    </message>
    <message>
        <source>Right stick left, right</source>
        <translation>Prawa gałka lewo, prawo</translation>
    </message>
    <message>
        <source>Camera round the world; from behind, round Zeffik</source>
        <translation>Kamera wokół świata; z tyłu wokół Zeffika</translation>
    </message>
    <message>
        <source>Start the level again</source>
        <translation>Zacznij poziom od nowa</translation>
    </message>
    <message>
        <source>These keys, shown and hidden</source>
        <translation>Te klawisze: pokaż i ukryj</translation>
    </message>
    <message>
        <source>Zeffik&apos;s shadow on and off</source>
        <translation>Cień Zeffika: włącz i wyłącz</translation>
    </message>
    <message>
        <source>The floor grid on and off</source>
        <translation>Siatka podłogi: włącz i wyłącz</translation>
    </message>
    <message>
        <source>The view: written camera, following Zeffik, from behind him</source>
        <translation>Widok: stały, za Zeffikiem, z tyłu</translation>
    </message>
    <message>
        <source>The jump marker (where a jump now lands) on and off</source>
        <translation>Znacznik skoku: włącz i wyłącz</translation>
    </message>
    <message>
        <source>The run&apos;s time shown and hidden</source>
        <translation>Czas przejazdu: pokaż i ukryj</translation>
    </message>
    <message>
        <source>Full screen on and off</source>
        <translation>Pełny ekran: włącz i wyłącz</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Quit the game</source>
        <translation>Zakończ grę</translation>
    </message>
</context>
<context>
    <name>launcher</name>
    <message>
        <source>Use the arrow keys to move zeffik around the screen.  Space bar to jump.  The aim is to jump on the WIN block, and avoid the red radioactive blocks.</source>
        <translation>Strzałkami poruszasz Zeffikiem.  Spacja to skok.  Celem jest wskoczyć na blok WIN i omijać czerwone bloki radioaktywne.</translation>
    </message>
    <message>
        <source>The mouse will move the camera, holding down the left button will move the camera in and sidways while the right button will rotate the camera.</source>
        <translation>Mysz porusza kamerą: z wciśniętym lewym przyciskiem przybliża ją, oddala i przesuwa w bok, a prawym przyciskiem ją obraca.</translation>
    </message>
    <message>
        <source>Play Level</source>
        <translation>Graj poziom</translation>
    </message>
</context>
</TS>
