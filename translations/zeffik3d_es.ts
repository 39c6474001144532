<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opciones]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumentos:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Muestra la ayuda de las opciones de la línea de órdenes.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Muestra la ayuda, con las opciones propias de Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Muestra la versión.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>captions</name>
    <message>
        <source>View following Zeffik</source>
        <translation>Vista que sigue a Zeffik</translation>
    </message>
    <message>
        <source>View from behind</source>
        <translation>Vista desde atrás</translation>
    </message>
    <message>
        <source>Written camera</source>
        <translation>Cámara fija</translation>
    </message>
    <message>
        <source>Run lost: R to try again</source>
        <translation>Partida perdida: R para reintentar</translation>
    </message>
    <message>
        <source>Shadow on</source>
        <translation>Sombra activada</translation>
    </message>
    <message>
        <source>Shadow off</source>
        <translation>Sombra desactivada</translation>
    </message>
    <message>
        <source>Floor on</source>
        <translation>Suelo activado</translation>
    </message>
    <message>
        <source>Floor off</source>
        <translation>Suelo desactivado</translation>
    </message>
    <message>
        <source>Jump marker on</source>
        <translation>Marca de salto activada</translation>
    </message>
    <message>
        <source>Jump marker off</source>
        <translation>Marca de salto desactivada</translation>
    </message>
    <message>
        <source>Timer on</source>
        <translation>Cronómetro activado</translation>
    </message>
    <message>
        <source>Timer off</source>
        <translation>Cronómetro desactivado</translation>
    </message>
    <message>
        <source>New best</source>
        <translation>Nuevo récord</translation>
    </message>
    <message>
        <source>F1 keys</source>
        <translation>F1 teclas</translation>
    </message>
    <message>
        <source>Best %1</source>
        <translation>Récord %1</translation>
    </message>
</context>
<context>
    <name>command line</name>
    <message>
        <source>Qt&apos;s platform plugin: xcb (X11), wayland, offscreen, ...</source>
        <translation>Complemento de plataforma de Qt: xcb (X11), wayland, offscreen, ...</translation>
    </message>
    <message>
        <source>A folder to load Qt&apos;s platform plugins from.</source>
        <translation>Carpeta de la que cargar los complementos de plataforma de Qt.</translation>
    </message>
    <message>
        <source>Qt&apos;s platform theme.</source>
        <translation>Tema de plataforma de Qt.</translation>
    </message>
    <message>
        <source>Load this Qt plugin too (an input device, for instance).</source>
        <translation>Carga también este complemento de Qt (un dispositivo de entrada, por ejemplo).</translation>
    </message>
    <message>
        <source>The X display to open instead of $DISPLAY.</source>
        <translation>La pantalla X que abrir en lugar de $DISPLAY.</translation>
    </message>
    <message>
        <source>The first window&apos;s geometry on X11.</source>
        <translation>Posición y tamaño de la primera ventana en X11.</translation>
    </message>
    <message>
        <source>The first window&apos;s geometry.</source>
        <translation>Posición y tamaño de la primera ventana.</translation>
    </message>
    <message>
        <source>The windows&apos; icon.</source>
        <translation>El icono de las ventanas.</translation>
    </message>
    <message>
        <source>The first window&apos;s title.</source>
        <translation>El título de la primera ventana.</translation>
    </message>
    <message>
        <source>Lay the windows out from right to left.</source>
        <translation>Dispone las ventanas de derecha a izquierda.</translation>
    </message>
    <message>
        <source>Restore this session of the session manager.</source>
        <translation>Restaura esta sesión del gestor de sesiones.</translation>
    </message>
    <message>
        <source>The style of the windows&apos; controls (Fusion, Windows, ...).</source>
        <translation>El estilo de los controles de las ventanas (Fusion, Windows, ...).</translation>
    </message>
    <message>
        <source>A style sheet file for the windows&apos; controls.</source>
        <translation>Un archivo de hoja de estilo para los controles de las ventanas.</translation>
    </message>
    <message>
        <source>Print at the end how many widgets were left.</source>
        <translation>Imprime al final cuántos widgets quedaban.</translation>
    </message>
    <message>
        <source>The QML debugger&apos;s port.</source>
        <translation>El puerto del depurador de QML.</translation>
    </message>
    <message>
        <source>A small 3D platform game: steer Zeffik from block to block onto the WIN block.
Without a level the launcher opens and lists the levels to choose from.</source>
        <translation>Un pequeño juego de plataformas en 3D: lleva a Zeffik de bloque en bloque hasta el bloque WIN.
Sin nivel se abre la ventana de inicio con la lista de niveles para elegir.</translation>
    </message>
    <message>
        <source>Read the game&apos;s data files (models, textures, title picture, levels) from &lt;dir&gt;.</source>
        <translation>Lee los archivos de datos del juego (modelos, texturas, imagen de título, niveles) de &lt;carpeta&gt;.</translation>
    </message>
    <message>
        <source>Play the recorded run &lt;run&gt; in the game window, as it went, and end at its end.</source>
        <translation>Reproduce la partida grabada &lt;partida&gt; en la ventana del juego, tal como fue, y termina al acabar.</translation>
    </message>
    <message>
        <source>Write the state after every update to &lt;file&gt;, one line each, as zeffik-replay prints them.</source>
        <translation>Escribe el estado tras cada actualización en &lt;archivo&gt;, una línea cada una, como las imprime zeffik-replay.</translation>
    </message>
    <message>
        <source>A level file to play at once, without the launcher.</source>
        <translation>Un archivo de nivel para jugar en seguida, sin la ventana de inicio.</translation>
    </message>
    <message>
        <source>[level]</source>
        <translation>[nivel]</translation>
    </message>
    <message>
        <source>dir</source>
        <translation>carpeta</translation>
    </message>
    <message>
        <source>run</source>
        <translation>partida</translation>
    </message>
    <message>
        <source>file</source>
        <translation>archivo</translation>
    </message>
    <message>
        <source>level</source>
        <translation>nivel</translation>
    </message>
    <message>
        <source>Keys and pad buttons:</source>
        <translation>Teclas y botones del mando:</translation>
    </message>
</context>
<context>
    <name>keys</name>
    <message>
        <source>Keys and pad buttons (F1 hides this)</source>
        <translation>Teclas y botones del mando (F1 los oculta)</translation>
    </message>
    <message>
        <source>Up, Down</source>
        <translation>Arriba, Abajo</translation>
    </message>
    <message>
        <source>D-pad, left stick</source>
        <translation>Cruceta, stick izquierdo</translation>
    </message>
    <message>
        <source>Walk forward, walk back</source>
        <translation>Avanzar, retroceder</translation>
    </message>
    <message>
        <source>Left, Right</source>
        <translation>Izquierda, Derecha</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>Saltar</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Mayús</translation>
    </message>
    <message>
        <source>Zeffik&apos;s standing show-off</source>
        <translation>Lucimiento de Zeffik</translation>
    </message>
    <message>
        <source>Left drag</source>
        <translation>Arrastre izquierdo</translation>
    </message>
    <message>
        <source>Right stick up, down</source>
        <translation>Stick derecho arriba, abajo</translation>
    </message>
    <message>
        <source>Camera in and out, sideways; from behind, in and out</source>
        <translation>Cámara cerca, lejos, de lado; desde atrás, cerca, lejos</translation>
    </message>
    <message>
        <source>Right drag</source>
        <translation>Arrastre derecho</translation>
    </message>
    <message>
        <source>Right stick left, right</source>
        <translation>Stick derecho a los lados</translation>
    </message>
    <message>
        <source>Camera round the world; from behind, round Zeffik</source>
        <translation>Cámara alrededor del mundo; desde atrás, de Zeffik</translation>
    </message>
    <message>
        <source>Start the level again</source>
        <translation>Reiniciar el nivel</translation>
    </message>
    <message>
        <source>These keys, shown and hidden</source>
        <translation>Estas teclas, sí o no</translation>
    </message>
    <message>
        <source>Zeffik&apos;s shadow on and off</source>
        <translation>Sombra de Zeffik, sí o no</translation>
    </message>
    <message>
        <source>The floor grid on and off</source>
        <translation>Cuadrícula del suelo, sí o no</translation>
    </message>
    <message>
        <source>The view: written camera, following Zeffik, from behind him</source>
        <translation>Vista: fija, que sigue, desde atrás</translation>
    </message>
    <message>
        <source>The jump marker (where a jump now lands) on and off</source>
        <translation>Marca de salto, sí o no</translation>
    </message>
    <message>
        <source>The run&apos;s time shown and hidden</source>
        <translation>Tiempo de la partida, sí o no</translation>
    </message>
    <message>
        <source>Full screen on and off</source>
        <translation>Pantalla completa, sí o no</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Quit the game</source>
        <translation>Salir del juego</translation>
    </message>
</context>
<context>
    <name>launcher</name>
    <message>
        <source>Use the arrow keys to move zeffik around the screen.  Space bar to jump.  The aim is to jump on the WIN block, and avoid the red radioactive blocks.</source>
        <translation>Mueve a Zeffik con las flechas.  Espacio para saltar.  El objetivo es saltar al bloque WIN y evitar los bloques rojos radiactivos.</translation>
    </message>
    <message>
        <source>The mouse will move the camera, holding down the left button will move the camera in and sidways while the right button will rotate the camera.</source>
        <translation>El ratón mueve la cámara: con el botón izquierdo pulsado la acerca, la aleja y la desplaza de lado; con el derecho la gira.</translation>
    </message>
    <message>
        <source>Play Level</source>
        <translation>Jugar nivel</translation>
    </message>
</context>
</TS>
