<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opzioni]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argomenti:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Mostra l&apos;aiuto sulle opzioni della riga di comando.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Mostra l&apos;aiuto, comprese le opzioni proprie di Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Mostra la versione.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opzione sconosciuta «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opzioni sconosciute: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Manca un valore dopo «%1».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valore inatteso dopo «%1».</translation>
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
        <translation>Vista che segue Zeffik</translation>
    </message>
    <message>
        <source>View from behind</source>
        <translation>Vista da dietro</translation>
    </message>
    <message>
        <source>Written camera</source>
        <translation>Telecamera fissa</translation>
    </message>
    <message>
        <source>Run lost: R to try again</source>
        <translation>Partita persa: R per riprovare</translation>
    </message>
    <message>
        <source>Shadow on</source>
        <translation>Ombra attiva</translation>
    </message>
    <message>
        <source>Shadow off</source>
        <translation>Ombra disattiva</translation>
    </message>
    <message>
        <source>Floor on</source>
        <translation>Pavimento attivo</translation>
    </message>
    <message>
        <source>Floor off</source>
        <translation>Pavimento disattivo</translation>
    </message>
    <message>
        <source>Jump marker on</source>
        <translation>Segno del salto attivo</translation>
    </message>
    <message>
        <source>Jump marker off</source>
        <translation>Segno del salto disattivo</translation>
    </message>
    <message>
        <source>Timer on</source>
        <translation>Cronometro attivo</translation>
    </message>
    <message>
        <source>Timer off</source>
        <translation>Cronometro disattivo</translation>
    </message>
    <message>
        <source>New best</source>
        <translation>Nuovo record</translation>
    </message>
    <message>
        <source>F1 keys</source>
        <translation>F1 tasti</translation>
    </message>
    <message>
        <source>Best %1</source>
        <translation>Record %1</translation>
    </message>
    <message>
        <source>Sunk in a block: Space jumps him out</source>
        <translation>Affondato in un blocco: Spazio lo fa uscire con un salto</translation>
    </message>
    <message>
        <source>Sunk in a block: Up and Space together jump him out</source>
        <translation>Affondato in un blocco: Su e Spazio insieme lo fanno uscire con un salto</translation>
    </message>
    <message>
        <source>Sunk in a block: turn with Left or Right, then Space jumps him out</source>
        <translation>Affondato in un blocco: gira con Sinistra o Destra, poi Spazio lo fa uscire con un salto</translation>
    </message>
    <message>
        <source>Sunk in a block, and no jump gets him out: R starts again</source>
        <translation>Affondato in un blocco e nessun salto lo libera: R ricomincia</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Music and sounds</source>
        <translation>Musica e suoni</translation>
    </message>
    <message>
        <source>Sounds only</source>
        <translation>Solo suoni</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Silenzio</translation>
    </message>
    <message>
        <source>N goes on to the next level once this one is won</source>
        <translation>N passa al livello successivo una volta vinto questo</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Replay</translation>
    </message>
    <message>
        <source>The way to win hidden</source>
        <translation>La via della vittoria nascosta</translation>
    </message>
    <message>
        <source>The way to win shown</source>
        <translation>La via della vittoria mostrata</translation>
    </message>
    <message>
        <source>Looking for the way to win...</source>
        <translation>Ricerca della via della vittoria...</translation>
    </message>
    <message>
        <source>No way to win to show:</source>
        <translation>Nessuna via della vittoria da mostrare:</translation>
    </message>
    <message>
        <source>No way to win to show: the search found none within its limit</source>
        <translation>Nessuna via della vittoria da mostrare: la ricerca non ne ha trovata nessuna entro il suo limite</translation>
    </message>
    <message>
        <source>The ghost of your best run hidden</source>
        <translation>Il fantasma della tua partita migliore nascosto</translation>
    </message>
    <message>
        <source>The ghost of your best run shown</source>
        <translation>Il fantasma della tua partita migliore mostrato</translation>
    </message>
    <message>
        <source>No best run of this level yet: win it first</source>
        <translation>Ancora nessuna partita migliore in questo livello: vincilo prima</translation>
    </message>
</context>
<context>
    <name>check</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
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
            <numerusform>%1: si può vincere in %n mossa (%2)</numerusform>
            <numerusform>%1: si può vincere in %n mosse (%2)</numerusform>
        </translation>
    </message>
    <message>
        <source>; also at %1</source>
        <translation>; nemmeno a %1</translation>
    </message>
    <message>
        <source>; can be won at %1</source>
        <translation>; vincibile a %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: cannot be won at %2 (%n place(s) tried%3): %4</source>
        <translation>
            <numerusform>%1: non si può vincere a %2 (%n posto provato%3): %4</numerusform>
            <numerusform>%1: non si può vincere a %2 (%n posti provati%3): %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: undecided after %n place(s)</source>
        <translation>
            <numerusform>%1: indeciso dopo %n posto</numerusform>
            <numerusform>%1: indeciso dopo %n posti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n trap place(s) (the first at x %1, z %2, height level %3)</source>
        <translation>
            <numerusform>, %n posto trappola (il primo a x %1, z %2, altezza %3)</numerusform>
            <numerusform>, %n posti trappola (il primo a x %1, z %2, altezza %3)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, traps not known after %n place(s)</source>
        <translation>
            <numerusform>, trappole ignote dopo %n posto</numerusform>
            <numerusform>, trappole ignote dopo %n posti</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>command line</name>
    <message>
        <source>Qt&apos;s platform plugin: xcb (X11), wayland, offscreen, ...</source>
        <translation>Plugin di piattaforma di Qt: xcb (X11), wayland, offscreen, ...</translation>
    </message>
    <message>
        <source>A folder to load Qt&apos;s platform plugins from.</source>
        <translation>Cartella da cui caricare i plugin di piattaforma di Qt.</translation>
    </message>
    <message>
        <source>Qt&apos;s platform theme.</source>
        <translation>Tema di piattaforma di Qt.</translation>
    </message>
    <message>
        <source>Load this Qt plugin too (an input device, for instance).</source>
        <translation>Carica anche questo plugin di Qt (un dispositivo di input, per esempio).</translation>
    </message>
    <message>
        <source>The X display to open instead of $DISPLAY.</source>
        <translation>Lo schermo X da aprire al posto di $DISPLAY.</translation>
    </message>
    <message>
        <source>The first window&apos;s geometry on X11.</source>
        <translation>Posizione e dimensioni della prima finestra su X11.</translation>
    </message>
    <message>
        <source>The first window&apos;s geometry.</source>
        <translation>Posizione e dimensioni della prima finestra.</translation>
    </message>
    <message>
        <source>The windows&apos; icon.</source>
        <translation>L&apos;icona delle finestre.</translation>
    </message>
    <message>
        <source>The first window&apos;s title.</source>
        <translation>Il titolo della prima finestra.</translation>
    </message>
    <message>
        <source>Lay the windows out from right to left.</source>
        <translation>Dispone le finestre da destra a sinistra.</translation>
    </message>
    <message>
        <source>Restore this session of the session manager.</source>
        <translation>Ripristina questa sessione del gestore delle sessioni.</translation>
    </message>
    <message>
        <source>The style of the windows&apos; controls (Fusion, Windows, ...).</source>
        <translation>Lo stile dei controlli delle finestre (Fusion, Windows, ...).</translation>
    </message>
    <message>
        <source>A style sheet file for the windows&apos; controls.</source>
        <translation>Un file di foglio di stile per i controlli delle finestre.</translation>
    </message>
    <message>
        <source>Print at the end how many widgets were left.</source>
        <translation>Stampa alla fine quanti widget erano rimasti.</translation>
    </message>
    <message>
        <source>The QML debugger&apos;s port.</source>
        <translation>La porta del debugger QML.</translation>
    </message>
    <message>
        <source>A small 3D platform game: steer Zeffik from block to block onto the WIN block.
Without a level the launcher opens and lists the levels to choose from.</source>
        <translation>Un piccolo gioco di piattaforme in 3D: guida Zeffik di blocco in blocco fino al blocco WIN.
Senza un livello si apre la finestra iniziale con l&apos;elenco dei livelli da scegliere.</translation>
    </message>
    <message>
        <source>Read the game&apos;s data files (models, textures, title picture, levels) from &lt;dir&gt;.</source>
        <translation>Legge i file di dati del gioco (modelli, texture, immagine del titolo, livelli) da &lt;cartella&gt;.</translation>
    </message>
    <message>
        <source>Play the recorded run &lt;run&gt; in the game window, as it went, and end at its end.</source>
        <translation>Riproduce la partita registrata &lt;partita&gt; nella finestra del gioco, così com&apos;è andata, e termina alla sua fine.</translation>
    </message>
    <message>
        <source>Write the state after every update to &lt;file&gt;, one line each, as zeffik-replay prints them.</source>
        <translation>Scrive lo stato dopo ogni aggiornamento in &lt;file&gt;, una riga ciascuno, come li stampa zeffik-replay.</translation>
    </message>
    <message>
        <source>A level file to play at once, without the launcher.</source>
        <translation>Un file di livello da giocare subito, senza la finestra iniziale.</translation>
    </message>
    <message>
        <source>[level]</source>
        <translation>[livello]</translation>
    </message>
    <message>
        <source>dir</source>
        <translation>cartella</translation>
    </message>
    <message>
        <source>run</source>
        <translation>partita</translation>
    </message>
    <message>
        <source>file</source>
        <translation>file</translation>
    </message>
    <message>
        <source>level</source>
        <translation>livello</translation>
    </message>
    <message>
        <source>Keys and pad buttons:</source>
        <translation>Tasti e pulsanti del controller:</translation>
    </message>
    <message>
        <source>%1 (see zeffik3d --help)</source>
        <translation>%1 (vedi zeffik3d --help)</translation>
    </message>
    <message>
        <source>one level at a time, not %1</source>
        <translation>un livello alla volta, non %1</translation>
    </message>
    <message>
        <source>--data needs a folder</source>
        <translation>--data richiede una cartella</translation>
    </message>
    <message>
        <source>a level or a replay, not both</source>
        <translation>un livello o una riproduzione, non entrambi</translation>
    </message>
    <message>
        <source>Say of each level given whether it can be won, one line a level, with no window. Exit status 0 when every one can be won at 16 ms a frame, 1 when one cannot or does not load, 3 when one is undecided.</source>
        <translation>Dice di ogni livello dato se si può vincere, una riga per livello, senza finestra. Stato d&apos;uscita 0 se ognuno si può vincere a 16 ms per fotogramma, 1 se uno non si può vincere o non si carica, 3 se uno resta indeciso.</translation>
    </message>
    <message>
        <source>With --check: check at &lt;ms&gt; milliseconds a frame only.</source>
        <translation>Con --check: verificare solo a &lt;ms&gt; millisecondi per fotogramma.</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>--frame-ms goes with --check</source>
        <translation>--frame-ms va con --check</translation>
    </message>
    <message>
        <source>--frame-ms needs a whole number of milliseconds from 1 to %1</source>
        <translation>--frame-ms richiede un numero intero di millisecondi da 1 a %1</translation>
    </message>
    <message>
        <source>Build the level &lt;file&gt; in the level maker (the file is made on the first save if it does not exist).</source>
        <translation>Costruisci il livello &lt;file&gt; nell’editor di livelli (il file viene creato al primo salvataggio se non esiste).</translation>
    </message>
    <message>
        <source>--edit takes the level itself, alone</source>
        <translation>--edit prende il livello stesso, da solo</translation>
    </message>
    <message>
        <source>--edit needs a level file</source>
        <translation>--edit richiede un file di livello</translation>
    </message>
    <message>
        <source>--check needs a level</source>
        <translation>--check richiede un livello</translation>
    </message>
</context>
<context>
    <name>errors</name>
    <message>
        <source>%1 is not a number like 2, -1 or 0.5</source>
        <translation>%1 non è un numero come 2, -1 o 0.5</translation>
    </message>
    <message>
        <source>%1: %2, line %3: %4</source>
        <translation>%1: %2, riga %3: %4</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the field is empty</source>
        <translation>il campo è vuoto</translation>
    </message>
    <message>
        <source>%1: %2: the closing quote is missing</source>
        <translation>%1: %2: manca la virgoletta di chiusura</translation>
    </message>
    <message>
        <source>%1 is too large</source>
        <translation>%1 è troppo grande</translation>
    </message>
    <message>
        <source>%1 is not a whole number</source>
        <translation>%1 non è un numero intero</translation>
    </message>
    <message>
        <source>%1 is outside -32768..32767</source>
        <translation>%1 è fuori da -32768..32767</translation>
    </message>
    <message>
        <source>header</source>
        <translation>intestazione</translation>
    </message>
    <message>
        <source>record %1</source>
        <translation>record %1</translation>
    </message>
    <message>
        <source>%1, field type</source>
        <translation>%1, campo type</translation>
    </message>
    <message>
        <source>%1, field x</source>
        <translation>%1, campo x</translation>
    </message>
    <message>
        <source>%1, field z</source>
        <translation>%1, campo z</translation>
    </message>
    <message>
        <source>%1, field y</source>
        <translation>%1, campo y</translation>
    </message>
    <message>
        <source>cannot read the picture %1: %2</source>
        <translation>impossibile leggere l’immagine %1: %2</translation>
    </message>
    <message>
        <source>%1: not a BMP picture</source>
        <translation>%1: non è un’immagine BMP</translation>
    </message>
    <message>
        <source>%1: cannot be read: %2</source>
        <translation>%1: impossibile leggerlo: %2</translation>
    </message>
    <message>
        <source>the clipper is bound to no window</source>
        <translation>il clipper non è legato a nessuna finestra</translation>
    </message>
    <message>
        <source>the window cannot show OpenGL drawing</source>
        <translation>la finestra non può mostrare grafica OpenGL</translation>
    </message>
    <message>
        <source>no usable render driver</source>
        <translation>nessun driver di rendering utilizzabile</translation>
    </message>
    <message>
        <source>the render driver cannot draw an image that large</source>
        <translation>il driver di rendering non può disegnare un’immagine così grande</translation>
    </message>
    <message>
        <source>the device&apos;s window is gone</source>
        <translation>la finestra del dispositivo non c’è più</translation>
    </message>
    <message>
        <source>the device cannot draw on its window</source>
        <translation>il dispositivo non può disegnare nella sua finestra</translation>
    </message>
    <message>
        <source>no usable render driver (shader: %1)</source>
        <translation>nessun driver di rendering utilizzabile (shader: %1)</translation>
    </message>
    <message>
        <source>the settings</source>
        <translation>le impostazioni</translation>
    </message>
    <message>
        <source>value does not fit a whole number of this size</source>
        <translation>il valore non sta in un intero di questa dimensione</translation>
    </message>
    <message>
        <source>whole-number result out of range</source>
        <translation>risultato intero fuori intervallo</translation>
    </message>
    <message>
        <source>value does not fit a 32-bit float</source>
        <translation>il valore non sta in un float a 32 bit</translation>
    </message>
    <message>
        <source>floating-point result is not finite</source>
        <translation>il risultato in virgola mobile non è finito</translation>
    </message>
    <message>
        <source>index %1 outside 0..%2</source>
        <translation>indice %1 fuori da 0..%2</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 è una cartella</translation>
    </message>
    <message>
        <source>%1: a loop of symbolic links</source>
        <translation>%1: un ciclo di collegamenti simbolici</translation>
    </message>
    <message>
        <source>%1 is a named pipe</source>
        <translation>%1 è una pipe con nome</translation>
    </message>
    <message>
        <source>%1 is a character device</source>
        <translation>%1 è un dispositivo a caratteri</translation>
    </message>
    <message>
        <source>%1 is a block device</source>
        <translation>%1 è un dispositivo a blocchi</translation>
    </message>
    <message>
        <source>%1 is a socket</source>
        <translation>%1 è un socket</translation>
    </message>
    <message>
        <source>%1 is not a plain file</source>
        <translation>%1 non è un file normale</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB, more than a file of its kind holds</source>
        <translation>%1 supera %2 MiB, più di quanto contenga un file del suo tipo</translation>
    </message>
    <message>
        <source>not enough memory to load %1</source>
        <translation>memoria insufficiente per caricare %1</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Overflow</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memoria esaurita</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Indice non compreso nell’intervallo</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Divisione per zero</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Tipo non corrispondente</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>File non trovato</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Input oltre la fine del file</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>File troppo grande</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Autorizzazione negata</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Errore di accesso al percorso/file</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Non è un file normale</translation>
    </message>
    <message>
        <source>Automation error</source>
        <translation>Errore di automazione</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>could not keep %1 (%2); what was kept before stays as it was</source>
        <translation>impossibile conservare %1 (%2); ciò che era conservato prima resta com’era</translation>
    </message>
    <message>
        <source>Could not keep %1</source>
        <translation>Impossibile conservare %1</translation>
    </message>
    <message>
        <source>DirectDrawCreateClipper takes no flags</source>
        <translation>DirectDrawCreateClipper non accetta flag</translation>
    </message>
    <message>
        <source>the window has no client area on screen to draw on</source>
        <translation>la finestra non ha sullo schermo un’area client su cui disegnare</translation>
    </message>
    <message>
        <source>SetHWnd takes no flags</source>
        <translation>SetHWnd non accetta flag</translation>
    </message>
    <message>
        <source>SetHWnd needs a window</source>
        <translation>SetHWnd richiede una finestra</translation>
    </message>
    <message>
        <source>CreateDeviceFromClipper needs a clipper</source>
        <translation>CreateDeviceFromClipper richiede un clipper</translation>
    </message>
    <message>
        <source>no such render driver</source>
        <translation>questo driver di rendering non esiste</translation>
    </message>
    <message>
        <source>a device needs a width and a height</source>
        <translation>un dispositivo richiede larghezza e altezza</translation>
    </message>
    <message>
        <source>unknown combine type %1</source>
        <translation>tipo di combinazione sconosciuto %1</translation>
    </message>
    <message>
        <source>rotation about a zero axis</source>
        <translation>rotazione attorno a un asse nullo</translation>
    </message>
    <message>
        <source>orientation needs a direction and an up vector that differ</source>
        <translation>l’orientamento richiede una direzione e un vettore verso l’alto diversi</translation>
    </message>
    <message>
        <source>a frame cannot be its own child</source>
        <translation>un frame non può essere figlio di sé stesso</translation>
    </message>
    <message>
        <source>not a child of this frame</source>
        <translation>non è figlio di questo frame</translation>
    </message>
    <message>
        <source>AddLight needs a light</source>
        <translation>AddLight richiede una luce</translation>
    </message>
    <message>
        <source>AddVisual needs a visual</source>
        <translation>AddVisual richiede un visual</translation>
    </message>
    <message>
        <source>CreateViewport needs a device and a camera</source>
        <translation>CreateViewport richiede un dispositivo e una telecamera</translation>
    </message>
    <message>
        <source>the viewport does not fit the device</source>
        <translation>il viewport non sta nel dispositivo</translation>
    </message>
    <message>
        <source>the back plane must lie beyond the front plane</source>
        <translation>il piano posteriore deve stare oltre quello anteriore</translation>
    </message>
    <message>
        <source>Render needs a frame</source>
        <translation>Render richiede un frame</translation>
    </message>
    <message>
        <source>list entry %1</source>
        <translation>voce di elenco %1</translation>
    </message>
    <message>
        <source>%1: line %2: %3</source>
        <translation>%1: riga %2: %3</translation>
    </message>
    <message>
        <source>%1, field x: the block lies too far out (%2)</source>
        <translation>%1, campo x: il blocco è troppo lontano (%2)</translation>
    </message>
    <message>
        <source>%1, field y: the block lies too far out (%2)</source>
        <translation>%1, campo y: il blocco è troppo lontano (%2)</translation>
    </message>
    <message>
        <source>%1, field z: the block lies too far out (%2)</source>
        <translation>%1, campo z: il blocco è troppo lontano (%2)</translation>
    </message>
    <message>
        <source>%1: a level holds at most %2 blocks</source>
        <translation>%1: un livello contiene al massimo %2 blocchi</translation>
    </message>
    <message>
        <source>%1, field type: block type %2 has no mesh (%3)</source>
        <translation>%1, campo type: il tipo di blocco %2 non ha una mesh (%3)</translation>
    </message>
    <message>
        <source>%1, field type: block type %2 is not one of 0 to %3</source>
        <translation>%1, campo type: il tipo di blocco %2 non è tra 0 e %3</translation>
    </message>
    <message>
        <source>the best times</source>
        <translation>i tempi migliori</translation>
    </message>
    <message>
        <source>the run</source>
        <translation>la partita</translation>
    </message>
    <message>
        <source>the best run</source>
        <translation>la partita migliore</translation>
    </message>
    <message>
        <source>a window already shown cannot change its toolkit</source>
        <translation>una finestra già mostrata non può cambiare toolkit</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true o false</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation>un numero intero da %1 a %2</translation>
    </message>
    <message>
        <source>one of %1</source>
        <translation>uno tra %1</translation>
    </message>
    <message>
        <source>the kept setting %1 is &quot;%2&quot;, which is not %3: it is taken as its default, and the file is left as it is</source>
        <translation>l&apos;impostazione salvata %1 è «%2», che non è %3: si usa il suo valore predefinito e il file resta com&apos;è</translation>
    </message>
    <message>
        <source>the name of a key</source>
        <translation>il nome di un tasto</translation>
    </message>
    <message>
        <source>a key that no other action has</source>
        <translation>un tasto che nessun&apos;altra azione ha</translation>
    </message>
</context>
<context>
    <name>keys</name>
    <message>
        <source>Keys and pad buttons (F1 hides this)</source>
        <translation>Tasti e pulsanti del controller (F1 li nasconde)</translation>
    </message>
    <message>
        <source>Up, Down</source>
        <translation>Su, Giù</translation>
    </message>
    <message>
        <source>D-pad, left stick</source>
        <translation>Croce, levetta sinistra</translation>
    </message>
    <message>
        <source>Walk forward, walk back</source>
        <translation>Avanti, indietro</translation>
    </message>
    <message>
        <source>Left, Right</source>
        <translation>Sinistra, Destra</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Girare</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spazio</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>Saltare</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Maiusc</translation>
    </message>
    <message>
        <source>Zeffik&apos;s standing show-off</source>
        <translation>Esibizione di Zeffik</translation>
    </message>
    <message>
        <source>Left drag</source>
        <translation>Trascina sinistro</translation>
    </message>
    <message>
        <source>Right stick up, down</source>
        <translation>Levetta destra su, giù</translation>
    </message>
    <message>
        <source>Camera in and out, sideways; from behind, in and out</source>
        <translation>Telecamera vicino, lontano, di lato; da dietro, vicino, lontano</translation>
    </message>
    <message>
        <source>Right drag</source>
        <translation>Trascina destro</translation>
    </message>
    <message>
        <source>Right stick left, right</source>
        <translation>Levetta destra ai lati</translation>
    </message>
    <message>
        <source>Camera round the world; from behind, round Zeffik</source>
        <translation>Telecamera intorno al mondo; da dietro, a Zeffik</translation>
    </message>
    <message>
        <source>Start the level again</source>
        <translation>Ricominciare il livello</translation>
    </message>
    <message>
        <source>These keys, shown and hidden</source>
        <translation>Questi tasti, sì o no</translation>
    </message>
    <message>
        <source>Zeffik&apos;s shadow on and off</source>
        <translation>Ombra di Zeffik, sì o no</translation>
    </message>
    <message>
        <source>The floor grid on and off</source>
        <translation>Griglia del pavimento, sì o no</translation>
    </message>
    <message>
        <source>The jump marker (where a jump now lands) on and off</source>
        <translation>Segno del salto, sì o no</translation>
    </message>
    <message>
        <source>The run&apos;s time shown and hidden</source>
        <translation>Tempo della partita, sì o no</translation>
    </message>
    <message>
        <source>Full screen on and off</source>
        <translation>Schermo intero, sì o no</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Quit the game</source>
        <translation>Esci dal gioco</translation>
    </message>
    <message>
        <source>Wheel, Page Up/Down</source>
        <translation>Rotellina, Pag su/giù</translation>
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
        <translation>Invio</translation>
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
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Bloc Maiusc</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Pag su</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Pag giù</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Ins</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Canc</translation>
    </message>
    <message>
        <source>View nearer, farther; tilt</source>
        <translation>Vista più vicina, più lontana; inclinare</translation>
    </message>
    <message>
        <source>Pause, and play on</source>
        <translation>Pausa, e riprendi a giocare</translation>
    </message>
    <message>
        <source>Y (as L)</source>
        <translation>Y (come L)</translation>
    </message>
    <message>
        <source>2, 4, End</source>
        <translation>2, 4, Fine</translation>
    </message>
    <message>
        <source>Next level once won; back to the list</source>
        <translation>Livello successivo se vinto; torna all&apos;elenco</translation>
    </message>
    <message>
        <source>Replay ×2, ×4; End: stop after its last outcome</source>
        <translation>Replay ×2, ×4; Fine: stop dopo l&apos;ultimo esito</translation>
    </message>
    <message>
        <source>Walk forward</source>
        <translation>Cammina avanti</translation>
    </message>
    <message>
        <source>Walk back</source>
        <translation>Cammina indietro</translation>
    </message>
    <message>
        <source>Turn left</source>
        <translation>Gira a sinistra</translation>
    </message>
    <message>
        <source>Turn right</source>
        <translation>Gira a destra</translation>
    </message>
    <message>
        <source>Tilt the view up</source>
        <translation>Inclina la vista in su</translation>
    </message>
    <message>
        <source>Tilt the view down</source>
        <translation>Inclina la vista in giù</translation>
    </message>
    <message>
        <source>Next level once won</source>
        <translation>Livello seguente dopo la vittoria</translation>
    </message>
    <message>
        <source>Back to the list of levels</source>
        <translation>Torna all&apos;elenco dei livelli</translation>
    </message>
    <message>
        <source>Replay twice as fast</source>
        <translation>Replay a velocità doppia</translation>
    </message>
    <message>
        <source>Replay four times as fast</source>
        <translation>Replay a velocità quadrupla</translation>
    </message>
    <message>
        <source>Replay: stop after its last outcome</source>
        <translation>Replay: fermati dopo l&apos;ultimo esito</translation>
    </message>
    <message>
        <source>Sound: music and sounds, sounds only, silent</source>
        <translation>Audio: musica e suoni, solo suoni, silenzio</translation>
    </message>
    <message>
        <source>The view: written camera, following Zeffik, from behind him (to jump with)</source>
        <translation>Vista: fissa, che segue, da dietro (per saltare)</translation>
    </message>
    <message>
        <source>The way to win shown by a second Zeffik, and hidden</source>
        <translation>La via della vittoria mostrata da un secondo Zeffik, e nascosta</translation>
    </message>
    <message>
        <source>The ghost of your best run on this level shown and hidden</source>
        <translation>Il fantasma della tua partita migliore in questo livello mostrato e nascosto</translation>
    </message>
</context>
<context>
    <name>launcher</name>
    <message>
        <source>Use the arrow keys to move zeffik around the screen.  Space bar to jump.  The aim is to jump on the WIN block, and avoid the red radioactive blocks.</source>
        <translation>Muovi Zeffik con le frecce.  Spazio per saltare.  Lo scopo è saltare sul blocco WIN ed evitare i blocchi rossi radioattivi.</translation>
    </message>
    <message>
        <source>The mouse will move the camera, holding down the left button will move the camera in and sidways while the right button will rotate the camera.</source>
        <translation>Il mouse muove la telecamera: col tasto sinistro premuto la avvicina, la allontana e la sposta di lato; col destro la ruota.</translation>
    </message>
    <message>
        <source>Play Level</source>
        <translation>Gioca livello</translation>
    </message>
    <message>
        <source>New level</source>
        <translation>Nuovo livello</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Add level...</source>
        <translation>Aggiungi livello...</translation>
    </message>
    <message>
        <source>There is no folder for your own levels.</source>
        <translation>Non c’è una cartella per i tuoi livelli.</translation>
    </message>
    <message>
        <source>The level cannot be copied: %1</source>
        <translation>Il livello non si può copiare: %1</translation>
    </message>
    <message>
        <source>Add level</source>
        <translation>Aggiungi livello</translation>
    </message>
    <message>
        <source>Levels (*.txt)</source>
        <translation>Livelli (*.txt)</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Impostazioni...</translation>
    </message>
    <message>
        <source>This level cannot be added: %1</source>
        <translation>Questo livello non si può aggiungere: %1</translation>
    </message>
</context>
<context>
    <name>maker</name>
    <message>
        <source>Playing the level as it stands: Tab or Escape goes back to the maker</source>
        <translation>Si gioca il livello così com’è: Tab o Esc torna all’editor</translation>
    </message>
    <message>
        <source>The game does not load this file: %1</source>
        <translation>Il gioco non carica questo file: %1</translation>
    </message>
    <message>
        <source>Cursor x %1, z %2, height %3</source>
        <translation>Cursore x %1, z %2, altezza %3</translation>
    </message>
    <message>
        <source>%1 of %2 blocks: the last one a level holds</source>
        <translation>%1 di %2 blocchi: l’ultimo che un livello contiene</translation>
    </message>
    <message>
        <source>%1 of %2 blocks</source>
        <translation>%1 di %2 blocchi</translation>
    </message>
    <message>
        <source>(not saved)</source>
        <translation>(non salvato)</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Niente da annullare</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Niente da ripetere</translation>
    </message>
    <message>
        <source>A level holds at most %1 blocks</source>
        <translation>Un livello contiene al massimo %1 blocchi</translation>
    </message>
    <message>
        <source>The block types are 0 to 4</source>
        <translation>I tipi di blocco vanno da 0 a 4</translation>
    </message>
    <message>
        <source>No block can stand there</source>
        <translation>Lì non può stare nessun blocco</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Non salvato: %1</translation>
    </message>
    <message>
        <source>Saved, but the game does not load it: %1</source>
        <translation>Salvato, ma il gioco non lo carica: %1</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Salvato: %1</translation>
    </message>
    <message>
        <source>The level&apos;s hint, its first line:</source>
        <translation>Il suggerimento del livello, la sua prima riga:</translation>
    </message>
    <message>
        <source>The level has changes that are not saved. Leave without saving them?</source>
        <translation>Il livello ha modifiche non salvate. Uscire senza salvarle?</translation>
    </message>
    <message>
        <source>No blocks yet</source>
        <translation>Ancora nessun blocco</translation>
    </message>
    <message>
        <source>Can be won in %1 moves</source>
        <translation>Si può vincere in %1 mosse</translation>
    </message>
    <message>
        <source>Cannot be won</source>
        <translation>Non si può vincere</translation>
    </message>
    <message>
        <source>Undecided after %1 places</source>
        <translation>Indeciso dopo %1 posizioni</translation>
    </message>
    <message>
        <source>%1 trap places (red)</source>
        <translation>%1 posizioni trappola (in rosso)</translation>
    </message>
    <message>
        <source>Thinking...</source>
        <translation>Sto pensando...</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message>
        <source>Zeffik&apos;s shadow</source>
        <translation>Ombra di Zeffik</translation>
    </message>
    <message>
        <source>Floor grid</source>
        <translation>Griglia del pavimento</translation>
    </message>
    <message>
        <source>Jump marker</source>
        <translation>Segno del salto</translation>
    </message>
    <message>
        <source>View from behind</source>
        <translation>Vista da dietro</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Zeffik3D settings</source>
        <translation>Impostazioni di Zeffik3D</translation>
    </message>
    <message>
        <source>Each level starts with:</source>
        <translation>Ogni livello inizia con:</translation>
    </message>
    <message>
        <source>Keys: click a key, then press the new one. Pad buttons stay as they are.</source>
        <translation>Tasti: fai clic su un tasto, poi premi quello nuovo. I pulsanti del gamepad restano come sono.</translation>
    </message>
    <message>
        <source>Press a key</source>
        <translation>Premi un tasto</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Ripristina predefiniti</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>That key cannot be chosen: press another.</source>
        <translation>Quel tasto non si può scegliere: premine un altro.</translation>
    </message>
    <message>
        <source>%1 is already the key for: %2</source>
        <translation>%1 è già il tasto per: %2</translation>
    </message>
    <message>
        <source>Music and sounds</source>
        <translation>Musica e suoni</translation>
    </message>
    <message>
        <source>Sounds only</source>
        <translation>Solo suoni</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Silenzio</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musica</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effetti</translation>
    </message>
    <message>
        <source>M plays</source>
        <translation>M suona</translation>
    </message>
</context>
<context>
    <name>solver</name>
    <message>
        <source>turning to eight headings</source>
        <translation>girare in otto direzioni</translation>
    </message>
    <message>
        <source>heading straight on</source>
        <translation>andare dritto</translation>
    </message>
    <message>
        <source>walking</source>
        <translation>camminare</translation>
    </message>
    <message>
        <source>stopping</source>
        <translation>fermarsi</translation>
    </message>
    <message>
        <source>jumping</source>
        <translation>saltare</translation>
    </message>
    <message>
        <source>jumping at most %1 times</source>
        <translation>saltare al massimo %1 volte</translation>
    </message>
    <message>
        <source>from the very edge too</source>
        <translation>anche dal bordo estremo</translation>
    </message>
    <message>
        <source>but not from the last stretch before an edge</source>
        <translation>ma non dall&apos;ultimo tratto prima di un bordo</translation>
    </message>
    <message>
        <source>no play of the kinds tried wins (%1)</source>
        <translation>nessuna giocata dei tipi provati vince (%1)</translation>
    </message>
</context>
</TS>
