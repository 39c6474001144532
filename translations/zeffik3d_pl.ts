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
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Nieznana opcja „%1”.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Nieznane opcje: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Brak wartości po „%1”.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Nieoczekiwana wartość po „%1”.</translation>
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
    <message>
        <source>Sunk in a block: Space jumps him out</source>
        <translation>Zapadł się w blok: Spacja wyskakuje</translation>
    </message>
    <message>
        <source>Sunk in a block: Up and Space together jump him out</source>
        <translation>Zapadł się w blok: Góra i Spacja razem wyskakują</translation>
    </message>
    <message>
        <source>Sunk in a block: turn with Left or Right, then Space jumps him out</source>
        <translation>Zapadł się w blok: obróć Lewo lub Prawo, potem Spacja wyskakuje</translation>
    </message>
    <message>
        <source>Sunk in a block, and no jump gets him out: R starts again</source>
        <translation>Zapadł się w blok i żaden skok nie pomoże: R zaczyna od nowa</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Music and sounds</source>
        <translation>Muzyka i dźwięki</translation>
    </message>
    <message>
        <source>Sounds only</source>
        <translation>Tylko dźwięki</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Cisza</translation>
    </message>
    <message>
        <source>N goes on to the next level once this one is won</source>
        <translation>N przechodzi do następnego poziomu, gdy ten jest wygrany</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Powtórka</translation>
    </message>
    <message>
        <source>The way to win hidden</source>
        <translation>Droga do wygranej ukryta</translation>
    </message>
    <message>
        <source>The way to win shown</source>
        <translation>Droga do wygranej pokazana</translation>
    </message>
    <message>
        <source>Looking for the way to win...</source>
        <translation>Szukanie drogi do wygranej...</translation>
    </message>
    <message>
        <source>No way to win to show:</source>
        <translation>Brak drogi do wygranej do pokazania:</translation>
    </message>
    <message>
        <source>No way to win to show: the search found none within its limit</source>
        <translation>Brak drogi do wygranej do pokazania: wyszukiwanie nie znalazło żadnej w swoim limicie</translation>
    </message>
    <message>
        <source>The ghost of your best run hidden</source>
        <translation>Duch twojego najlepszego przejścia ukryty</translation>
    </message>
    <message>
        <source>The ghost of your best run shown</source>
        <translation>Duch twojego najlepszego przejścia pokazany</translation>
    </message>
    <message>
        <source>No best run of this level yet: win it first</source>
        <translation>Brak jeszcze najlepszego przejścia tego poziomu: najpierw go wygraj</translation>
    </message>
</context>
<context>
    <name>check</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 i %2</translation>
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
            <numerusform>%1: da się wygrać w %n ruchu (%2)</numerusform>
            <numerusform>%1: da się wygrać w %n ruchach (%2)</numerusform>
            <numerusform>%1: da się wygrać w %n ruchach (%2)</numerusform>
        </translation>
    </message>
    <message>
        <source>; also at %1</source>
        <translation>; także przy %1</translation>
    </message>
    <message>
        <source>; can be won at %1</source>
        <translation>; do wygrania przy %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: cannot be won at %2 (%n place(s) tried%3): %4</source>
        <translation>
            <numerusform>%1: nie da się wygrać przy %2 (%n miejsce sprawdzone%3): %4</numerusform>
            <numerusform>%1: nie da się wygrać przy %2 (%n miejsca sprawdzone%3): %4</numerusform>
            <numerusform>%1: nie da się wygrać przy %2 (%n miejsc sprawdzonych%3): %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: undecided after %n place(s)</source>
        <translation>
            <numerusform>%1: nierozstrzygnięty po %n miejscu</numerusform>
            <numerusform>%1: nierozstrzygnięty po %n miejscach</numerusform>
            <numerusform>%1: nierozstrzygnięty po %n miejscach</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n trap place(s) (the first at x %1, z %2, height level %3)</source>
        <translation>
            <numerusform>, %n miejsce pułapka (pierwsze na x %1, z %2, wysokość %3)</numerusform>
            <numerusform>, %n miejsca pułapki (pierwsze na x %1, z %2, wysokość %3)</numerusform>
            <numerusform>, %n miejsc pułapek (pierwsze na x %1, z %2, wysokość %3)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, traps not known after %n place(s)</source>
        <translation>
            <numerusform>, pułapki nieznane po %n miejscu</numerusform>
            <numerusform>, pułapki nieznane po %n miejscach</numerusform>
            <numerusform>, pułapki nieznane po %n miejscach</numerusform>
        </translation>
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
    <message>
        <source>%1 (see zeffik3d --help)</source>
        <translation>%1 (zob. zeffik3d --help)</translation>
    </message>
    <message>
        <source>one level at a time, not %1</source>
        <translation>jeden poziom naraz, nie %1</translation>
    </message>
    <message>
        <source>--data needs a folder</source>
        <translation>--data wymaga folderu</translation>
    </message>
    <message>
        <source>a level or a replay, not both</source>
        <translation>poziom albo odtworzenie, nie oba naraz</translation>
    </message>
    <message>
        <source>Say of each level given whether it can be won, one line a level, with no window. Exit status 0 when every one can be won at 16 ms a frame, 1 when one cannot or does not load, 3 when one is undecided.</source>
        <translation>Mówi o każdym podanym poziomie, czy da się go wygrać, jeden wiersz na poziom, bez okna. Kod wyjścia 0, gdy każdy da się wygrać przy 16 ms na klatkę, 1, gdy któregoś nie da się wygrać lub się nie wczytuje, 3, gdy któryś pozostaje nierozstrzygnięty.</translation>
    </message>
    <message>
        <source>With --check: check at &lt;ms&gt; milliseconds a frame only.</source>
        <translation>Z --check: sprawdza tylko przy &lt;ms&gt; milisekundach na klatkę.</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>--frame-ms goes with --check</source>
        <translation>--frame-ms idzie z --check</translation>
    </message>
    <message>
        <source>--frame-ms needs a whole number of milliseconds from 1 to %1</source>
        <translation>--frame-ms wymaga całkowitej liczby milisekund od 1 do %1</translation>
    </message>
    <message>
        <source>Build the level &lt;file&gt; in the level maker (the file is made on the first save if it does not exist).</source>
        <translation>Zbuduj poziom &lt;plik&gt; w edytorze poziomów (plik powstaje przy pierwszym zapisie, jeśli nie istnieje).</translation>
    </message>
    <message>
        <source>--edit takes the level itself, alone</source>
        <translation>--edit przyjmuje sam poziom, bez niczego więcej</translation>
    </message>
    <message>
        <source>--edit needs a level file</source>
        <translation>--edit wymaga pliku poziomu</translation>
    </message>
    <message>
        <source>--check needs a level</source>
        <translation>--check wymaga poziomu</translation>
    </message>
</context>
<context>
    <name>errors</name>
    <message>
        <source>%1 is not a number like 2, -1 or 0.5</source>
        <translation>%1 nie jest liczbą taką jak 2, -1 czy 0.5</translation>
    </message>
    <message>
        <source>%1: %2, line %3: %4</source>
        <translation>%1: %2, wiersz %3: %4</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the field is empty</source>
        <translation>pole jest puste</translation>
    </message>
    <message>
        <source>%1: %2: the closing quote is missing</source>
        <translation>%1: %2: brak zamykającego cudzysłowu</translation>
    </message>
    <message>
        <source>%1 is too large</source>
        <translation>%1 jest za duże</translation>
    </message>
    <message>
        <source>%1 is not a whole number</source>
        <translation>%1 nie jest liczbą całkowitą</translation>
    </message>
    <message>
        <source>%1 is outside -32768..32767</source>
        <translation>%1 leży poza zakresem -32768..32767</translation>
    </message>
    <message>
        <source>header</source>
        <translation>nagłówek</translation>
    </message>
    <message>
        <source>record %1</source>
        <translation>rekord %1</translation>
    </message>
    <message>
        <source>%1, field type</source>
        <translation>%1, pole type</translation>
    </message>
    <message>
        <source>%1, field x</source>
        <translation>%1, pole x</translation>
    </message>
    <message>
        <source>%1, field z</source>
        <translation>%1, pole z</translation>
    </message>
    <message>
        <source>%1, field y</source>
        <translation>%1, pole y</translation>
    </message>
    <message>
        <source>cannot read the picture %1: %2</source>
        <translation>nie można odczytać obrazu %1: %2</translation>
    </message>
    <message>
        <source>%1: not a BMP picture</source>
        <translation>%1: to nie jest obraz BMP</translation>
    </message>
    <message>
        <source>%1: cannot be read: %2</source>
        <translation>%1: nie można odczytać: %2</translation>
    </message>
    <message>
        <source>the clipper is bound to no window</source>
        <translation>clipper nie jest powiązany z żadnym oknem</translation>
    </message>
    <message>
        <source>the window cannot show OpenGL drawing</source>
        <translation>okno nie może wyświetlać grafiki OpenGL</translation>
    </message>
    <message>
        <source>no usable render driver</source>
        <translation>brak użytecznego sterownika grafiki</translation>
    </message>
    <message>
        <source>the render driver cannot draw an image that large</source>
        <translation>sterownik grafiki nie narysuje tak dużego obrazu</translation>
    </message>
    <message>
        <source>the device&apos;s window is gone</source>
        <translation>okno urządzenia zniknęło</translation>
    </message>
    <message>
        <source>the device cannot draw on its window</source>
        <translation>urządzenie nie może rysować w swoim oknie</translation>
    </message>
    <message>
        <source>no usable render driver (shader: %1)</source>
        <translation>brak użytecznego sterownika grafiki (shader: %1)</translation>
    </message>
    <message>
        <source>the settings</source>
        <translation>ustawień</translation>
    </message>
    <message>
        <source>value does not fit a whole number of this size</source>
        <translation>wartość nie mieści się w liczbie całkowitej tej wielkości</translation>
    </message>
    <message>
        <source>whole-number result out of range</source>
        <translation>wynik całkowity poza zakresem</translation>
    </message>
    <message>
        <source>value does not fit a 32-bit float</source>
        <translation>wartość nie mieści się w 32-bitowej liczbie zmiennoprzecinkowej</translation>
    </message>
    <message>
        <source>floating-point result is not finite</source>
        <translation>wynik zmiennoprzecinkowy nie jest skończony</translation>
    </message>
    <message>
        <source>index %1 outside 0..%2</source>
        <translation>indeks %1 poza zakresem 0..%2</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 jest folderem</translation>
    </message>
    <message>
        <source>%1: a loop of symbolic links</source>
        <translation>%1: pętla dowiązań symbolicznych</translation>
    </message>
    <message>
        <source>%1 is a named pipe</source>
        <translation>%1 jest potokiem nazwanym</translation>
    </message>
    <message>
        <source>%1 is a character device</source>
        <translation>%1 jest urządzeniem znakowym</translation>
    </message>
    <message>
        <source>%1 is a block device</source>
        <translation>%1 jest urządzeniem blokowym</translation>
    </message>
    <message>
        <source>%1 is a socket</source>
        <translation>%1 jest gniazdem</translation>
    </message>
    <message>
        <source>%1 is not a plain file</source>
        <translation>%1 nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB, more than a file of its kind holds</source>
        <translation>%1 ma ponad %2 MiB, więcej niż mieści plik tego rodzaju</translation>
    </message>
    <message>
        <source>not enough memory to load %1</source>
        <translation>za mało pamięci, by wczytać %1</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Przepełnienie</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Brak pamięci</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Indeks poza zakresem</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Dzielenie przez zero</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Niezgodność typów</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Nie znaleziono pliku</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Odczyt poza końcem pliku</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Plik za duży</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Odmowa dostępu</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Błąd dostępu do ścieżki/pliku</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>To nie jest zwykły plik</translation>
    </message>
    <message>
        <source>Automation error</source>
        <translation>Błąd automatyzacji</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>could not keep %1 (%2); what was kept before stays as it was</source>
        <translation>nie udało się zachować %1 (%2); to, co zachowano wcześniej, zostaje bez zmian</translation>
    </message>
    <message>
        <source>Could not keep %1</source>
        <translation>Nie udało się zachować %1</translation>
    </message>
    <message>
        <source>DirectDrawCreateClipper takes no flags</source>
        <translation>DirectDrawCreateClipper nie przyjmuje flag</translation>
    </message>
    <message>
        <source>the window has no client area on screen to draw on</source>
        <translation>okno nie ma na ekranie obszaru roboczego do rysowania</translation>
    </message>
    <message>
        <source>SetHWnd takes no flags</source>
        <translation>SetHWnd nie przyjmuje flag</translation>
    </message>
    <message>
        <source>SetHWnd needs a window</source>
        <translation>SetHWnd wymaga okna</translation>
    </message>
    <message>
        <source>CreateDeviceFromClipper needs a clipper</source>
        <translation>CreateDeviceFromClipper wymaga clippera</translation>
    </message>
    <message>
        <source>no such render driver</source>
        <translation>nie ma takiego sterownika grafiki</translation>
    </message>
    <message>
        <source>a device needs a width and a height</source>
        <translation>urządzenie wymaga szerokości i wysokości</translation>
    </message>
    <message>
        <source>unknown combine type %1</source>
        <translation>nieznany rodzaj łączenia %1</translation>
    </message>
    <message>
        <source>rotation about a zero axis</source>
        <translation>obrót wokół zerowej osi</translation>
    </message>
    <message>
        <source>orientation needs a direction and an up vector that differ</source>
        <translation>orientacja wymaga różnych kierunku i wektora w górę</translation>
    </message>
    <message>
        <source>a frame cannot be its own child</source>
        <translation>ramka nie może być własnym dzieckiem</translation>
    </message>
    <message>
        <source>not a child of this frame</source>
        <translation>to nie jest dziecko tej ramki</translation>
    </message>
    <message>
        <source>AddLight needs a light</source>
        <translation>AddLight wymaga światła</translation>
    </message>
    <message>
        <source>AddVisual needs a visual</source>
        <translation>AddVisual wymaga obiektu widocznego</translation>
    </message>
    <message>
        <source>CreateViewport needs a device and a camera</source>
        <translation>CreateViewport wymaga urządzenia i kamery</translation>
    </message>
    <message>
        <source>the viewport does not fit the device</source>
        <translation>widok nie mieści się w urządzeniu</translation>
    </message>
    <message>
        <source>the back plane must lie beyond the front plane</source>
        <translation>tylna płaszczyzna musi leżeć za przednią</translation>
    </message>
    <message>
        <source>Render needs a frame</source>
        <translation>Render wymaga ramki</translation>
    </message>
    <message>
        <source>list entry %1</source>
        <translation>pozycja listy %1</translation>
    </message>
    <message>
        <source>%1: line %2: %3</source>
        <translation>%1: wiersz %2: %3</translation>
    </message>
    <message>
        <source>%1, field x: the block lies too far out (%2)</source>
        <translation>%1, pole x: blok leży za daleko (%2)</translation>
    </message>
    <message>
        <source>%1, field y: the block lies too far out (%2)</source>
        <translation>%1, pole y: blok leży za daleko (%2)</translation>
    </message>
    <message>
        <source>%1, field z: the block lies too far out (%2)</source>
        <translation>%1, pole z: blok leży za daleko (%2)</translation>
    </message>
    <message>
        <source>%1: a level holds at most %2 blocks</source>
        <translation>%1: poziom mieści najwyżej %2 bloków</translation>
    </message>
    <message>
        <source>%1, field type: block type %2 has no mesh (%3)</source>
        <translation>%1, pole type: typ bloku %2 nie ma siatki (%3)</translation>
    </message>
    <message>
        <source>%1, field type: block type %2 is not one of 0 to %3</source>
        <translation>%1, pole type: typ bloku %2 nie mieści się między 0 a %3</translation>
    </message>
    <message>
        <source>the best times</source>
        <translation>najlepszych czasów</translation>
    </message>
    <message>
        <source>the run</source>
        <translation>przebiegu</translation>
    </message>
    <message>
        <source>the best run</source>
        <translation>najlepszego przebiegu</translation>
    </message>
    <message>
        <source>a window already shown cannot change its toolkit</source>
        <translation>okno już wyświetlone nie może zmienić zestawu narzędzi</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true lub false</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation>liczba całkowita od %1 do %2</translation>
    </message>
    <message>
        <source>one of %1</source>
        <translation>jedno z: %1</translation>
    </message>
    <message>
        <source>the kept setting %1 is &quot;%2&quot;, which is not %3: it is taken as its default, and the file is left as it is</source>
        <translation>zapisane ustawienie %1 ma wartość „%2”, która nie jest %3: przyjęto wartość domyślną, a plik pozostaje bez zmian</translation>
    </message>
    <message>
        <source>the name of a key</source>
        <translation>nazwa klawisza</translation>
    </message>
    <message>
        <source>a key that no other action has</source>
        <translation>klawisz, którego nie ma żadna inna czynność</translation>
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
    <message>
        <source>Wheel, Page Up/Down</source>
        <translation>Kółko, Page Up/Down</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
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
        <translation>Caps Lock</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Lewo</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Góra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Prawo</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Dół</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>View nearer, farther; tilt</source>
        <translation>Widok bliżej, dalej; pochylenie</translation>
    </message>
    <message>
        <source>Pause, and play on</source>
        <translation>Pauza i gra dalej</translation>
    </message>
    <message>
        <source>Y (as L)</source>
        <translation>Y (jak L)</translation>
    </message>
    <message>
        <source>2, 4, End</source>
        <translation>2, 4, End</translation>
    </message>
    <message>
        <source>Next level once won; back to the list</source>
        <translation>Następny poziom po wygranej; powrót do listy</translation>
    </message>
    <message>
        <source>Replay ×2, ×4; End: stop after its last outcome</source>
        <translation>Powtórka ×2, ×4; End: stop po ostatnim wyniku</translation>
    </message>
    <message>
        <source>Walk forward</source>
        <translation>Idź naprzód</translation>
    </message>
    <message>
        <source>Walk back</source>
        <translation>Idź wstecz</translation>
    </message>
    <message>
        <source>Turn left</source>
        <translation>Obróć w lewo</translation>
    </message>
    <message>
        <source>Turn right</source>
        <translation>Obróć w prawo</translation>
    </message>
    <message>
        <source>Tilt the view up</source>
        <translation>Pochyl widok w górę</translation>
    </message>
    <message>
        <source>Tilt the view down</source>
        <translation>Pochyl widok w dół</translation>
    </message>
    <message>
        <source>Next level once won</source>
        <translation>Następny poziom po wygranej</translation>
    </message>
    <message>
        <source>Back to the list of levels</source>
        <translation>Powrót do listy poziomów</translation>
    </message>
    <message>
        <source>Replay twice as fast</source>
        <translation>Powtórka dwa razy szybciej</translation>
    </message>
    <message>
        <source>Replay four times as fast</source>
        <translation>Powtórka cztery razy szybciej</translation>
    </message>
    <message>
        <source>Replay: stop after its last outcome</source>
        <translation>Powtórka: zakończ po ostatnim wyniku</translation>
    </message>
    <message>
        <source>Sound: music and sounds, sounds only, silent</source>
        <translation>Dźwięk: muzyka i dźwięki, tylko dźwięki, cisza</translation>
    </message>
    <message>
        <source>The view: written camera, following Zeffik, from behind him (to jump with)</source>
        <translation>Widok: stały, za Zeffikiem, z tyłu (do skoków)</translation>
    </message>
    <message>
        <source>The way to win shown by a second Zeffik, and hidden</source>
        <translation>Droga do wygranej pokazana przez drugiego Zeffika, i ukryta</translation>
    </message>
    <message>
        <source>The ghost of your best run on this level shown and hidden</source>
        <translation>Duch twojego najlepszego przejścia tego poziomu pokazany i ukryty</translation>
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
    <message>
        <source>New level</source>
        <translation>Nowy poziom</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Add level...</source>
        <translation>Dodaj poziom...</translation>
    </message>
    <message>
        <source>There is no folder for your own levels.</source>
        <translation>Nie ma folderu na twoje własne poziomy.</translation>
    </message>
    <message>
        <source>The level cannot be copied: %1</source>
        <translation>Nie można skopiować poziomu: %1</translation>
    </message>
    <message>
        <source>Add level</source>
        <translation>Dodaj poziom</translation>
    </message>
    <message>
        <source>Levels (*.txt)</source>
        <translation>Poziomy (*.txt)</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Ustawienia...</translation>
    </message>
    <message>
        <source>This level cannot be added: %1</source>
        <translation>Nie można dodać tego poziomu: %1</translation>
    </message>
</context>
<context>
    <name>maker</name>
    <message>
        <source>Playing the level as it stands: Tab or Escape goes back to the maker</source>
        <translation>Gra w poziom w obecnym stanie: Tab lub Escape wraca do edytora</translation>
    </message>
    <message>
        <source>The game does not load this file: %1</source>
        <translation>Gra nie wczytuje tego pliku: %1</translation>
    </message>
    <message>
        <source>Cursor x %1, z %2, height %3</source>
        <translation>Kursor x %1, z %2, wysokość %3</translation>
    </message>
    <message>
        <source>%1 of %2 blocks: the last one a level holds</source>
        <translation>%1 z %2 bloków: ostatni, jaki mieści poziom</translation>
    </message>
    <message>
        <source>%1 of %2 blocks</source>
        <translation>%1 z %2 bloków</translation>
    </message>
    <message>
        <source>(not saved)</source>
        <translation>(nie zapisano)</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Nie ma czego cofnąć</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Nie ma czego ponowić</translation>
    </message>
    <message>
        <source>A level holds at most %1 blocks</source>
        <translation>Poziom mieści najwyżej %1 bloków</translation>
    </message>
    <message>
        <source>The block types are 0 to 4</source>
        <translation>Typy bloków to 0 do 4</translation>
    </message>
    <message>
        <source>No block can stand there</source>
        <translation>Tam nie może stać żaden blok</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Nie zapisano: %1</translation>
    </message>
    <message>
        <source>Saved, but the game does not load it: %1</source>
        <translation>Zapisano, ale gra go nie wczytuje: %1</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Zapisano: %1</translation>
    </message>
    <message>
        <source>The level&apos;s hint, its first line:</source>
        <translation>Podpowiedź poziomu, jego pierwszy wiersz:</translation>
    </message>
    <message>
        <source>The level has changes that are not saved. Leave without saving them?</source>
        <translation>Poziom ma niezapisane zmiany. Wyjść bez zapisywania?</translation>
    </message>
    <message>
        <source>No blocks yet</source>
        <translation>Jeszcze brak bloków</translation>
    </message>
    <message>
        <source>Can be won in %1 moves</source>
        <translation>Można wygrać w %1 ruchach</translation>
    </message>
    <message>
        <source>Cannot be won</source>
        <translation>Nie można wygrać</translation>
    </message>
    <message>
        <source>Undecided after %1 places</source>
        <translation>Nierozstrzygnięte po %1 miejscach</translation>
    </message>
    <message>
        <source>%1 trap places (red)</source>
        <translation>%1 miejsc-pułapek (na czerwono)</translation>
    </message>
    <message>
        <source>Thinking...</source>
        <translation>Myślę...</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message>
        <source>Zeffik&apos;s shadow</source>
        <translation>Cień Zeffika</translation>
    </message>
    <message>
        <source>Floor grid</source>
        <translation>Siatka podłogi</translation>
    </message>
    <message>
        <source>Jump marker</source>
        <translation>Znacznik skoku</translation>
    </message>
    <message>
        <source>View from behind</source>
        <translation>Widok z tyłu</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>Zeffik3D settings</source>
        <translation>Ustawienia Zeffik3D</translation>
    </message>
    <message>
        <source>Each level starts with:</source>
        <translation>Każdy poziom zaczyna się z:</translation>
    </message>
    <message>
        <source>Keys: click a key, then press the new one. Pad buttons stay as they are.</source>
        <translation>Klawisze: kliknij klawisz, potem naciśnij nowy. Przyciski pada się nie zmieniają.</translation>
    </message>
    <message>
        <source>Press a key</source>
        <translation>Naciśnij klawisz</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Przywróć domyślne</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>That key cannot be chosen: press another.</source>
        <translation>Tego klawisza nie można wybrać: naciśnij inny.</translation>
    </message>
    <message>
        <source>%1 is already the key for: %2</source>
        <translation>%1 to już klawisz dla: %2</translation>
    </message>
    <message>
        <source>Music and sounds</source>
        <translation>Muzyka i dźwięki</translation>
    </message>
    <message>
        <source>Sounds only</source>
        <translation>Tylko dźwięki</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Cisza</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Muzyka</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Efekty</translation>
    </message>
    <message>
        <source>M plays</source>
        <translation>M odtwarza</translation>
    </message>
</context>
<context>
    <name>solver</name>
    <message>
        <source>turning to eight headings</source>
        <translation>obracanie w ośmiu kierunkach</translation>
    </message>
    <message>
        <source>heading straight on</source>
        <translation>prosto przed siebie</translation>
    </message>
    <message>
        <source>walking</source>
        <translation>chodzenie</translation>
    </message>
    <message>
        <source>stopping</source>
        <translation>zatrzymywanie się</translation>
    </message>
    <message>
        <source>jumping</source>
        <translation>skakanie</translation>
    </message>
    <message>
        <source>jumping at most %1 times</source>
        <translation>najwyżej %1 skoków</translation>
    </message>
    <message>
        <source>from the very edge too</source>
        <translation>także z samej krawędzi</translation>
    </message>
    <message>
        <source>but not from the last stretch before an edge</source>
        <translation>ale nie z ostatniego odcinka przed krawędzią</translation>
    </message>
    <message>
        <source>no play of the kinds tried wins (%1)</source>
        <translation>żadna gra z wypróbowanych rodzajów nie wygrywa (%1)</translation>
    </message>
</context>
</TS>
