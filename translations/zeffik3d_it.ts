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
        <source>The view: written camera, following Zeffik, from behind him</source>
        <translation>Vista: fissa, che segue, da dietro</translation>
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
</context>
</TS>
