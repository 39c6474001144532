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
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opción desconocida «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opciones desconocidas: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Falta un valor tras «%1».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valor inesperado tras «%1».</translation>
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
    <message>
        <source>Sunk in a block: Space jumps him out</source>
        <translation>Hundido en un bloque: Espacio lo saca de un salto</translation>
    </message>
    <message>
        <source>Sunk in a block: Up and Space together jump him out</source>
        <translation>Hundido en un bloque: Arriba y Espacio a la vez lo sacan de un salto</translation>
    </message>
    <message>
        <source>Sunk in a block: turn with Left or Right, then Space jumps him out</source>
        <translation>Hundido en un bloque: gira con Izquierda o Derecha y Espacio lo saca de un salto</translation>
    </message>
    <message>
        <source>Sunk in a block, and no jump gets him out: R starts again</source>
        <translation>Hundido en un bloque y ningún salto lo saca: R empieza de nuevo</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Music and sounds</source>
        <translation>Música y sonidos</translation>
    </message>
    <message>
        <source>Sounds only</source>
        <translation>Solo sonidos</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Silencio</translation>
    </message>
    <message>
        <source>N goes on to the next level once this one is won</source>
        <translation>N pasa al siguiente nivel una vez ganado este</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Repetición</translation>
    </message>
    <message>
        <source>The way to win hidden</source>
        <translation>El camino a la victoria oculto</translation>
    </message>
    <message>
        <source>The way to win shown</source>
        <translation>El camino a la victoria mostrado</translation>
    </message>
    <message>
        <source>Looking for the way to win...</source>
        <translation>Buscando el camino a la victoria...</translation>
    </message>
    <message>
        <source>No way to win to show:</source>
        <translation>No hay camino a la victoria que mostrar:</translation>
    </message>
    <message>
        <source>No way to win to show: the search found none within its limit</source>
        <translation>No hay camino a la victoria que mostrar: la búsqueda no halló ninguno dentro de su límite</translation>
    </message>
    <message>
        <source>The ghost of your best run hidden</source>
        <translation>El fantasma de tu mejor partida oculto</translation>
    </message>
    <message>
        <source>The ghost of your best run shown</source>
        <translation>El fantasma de tu mejor partida mostrado</translation>
    </message>
    <message>
        <source>No best run of this level yet: win it first</source>
        <translation>Aún no hay mejor partida en este nivel: gánalo primero</translation>
    </message>
</context>
<context>
    <name>check</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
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
            <numerusform>%1: se puede ganar en %n movimiento (%2)</numerusform>
            <numerusform>%1: se puede ganar en %n movimientos (%2)</numerusform>
        </translation>
    </message>
    <message>
        <source>; also at %1</source>
        <translation>; tampoco a %1</translation>
    </message>
    <message>
        <source>; can be won at %1</source>
        <translation>; se puede ganar a %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: cannot be won at %2 (%n place(s) tried%3): %4</source>
        <translation>
            <numerusform>%1: no se puede ganar a %2 (%n lugar probado%3): %4</numerusform>
            <numerusform>%1: no se puede ganar a %2 (%n lugares probados%3): %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: undecided after %n place(s)</source>
        <translation>
            <numerusform>%1: sin decidir tras %n lugar</numerusform>
            <numerusform>%1: sin decidir tras %n lugares</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n trap place(s) (the first at x %1, z %2, height level %3)</source>
        <translation>
            <numerusform>, %n lugar trampa (el primero en x %1, z %2, altura %3)</numerusform>
            <numerusform>, %n lugares trampa (el primero en x %1, z %2, altura %3)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, traps not known after %n place(s)</source>
        <translation>
            <numerusform>, trampas desconocidas tras %n lugar</numerusform>
            <numerusform>, trampas desconocidas tras %n lugares</numerusform>
        </translation>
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
    <message>
        <source>%1 (see zeffik3d --help)</source>
        <translation>%1 (véase zeffik3d --help)</translation>
    </message>
    <message>
        <source>one level at a time, not %1</source>
        <translation>un nivel cada vez, no %1</translation>
    </message>
    <message>
        <source>--data needs a folder</source>
        <translation>--data necesita una carpeta</translation>
    </message>
    <message>
        <source>a level or a replay, not both</source>
        <translation>un nivel o una repetición, no ambos</translation>
    </message>
    <message>
        <source>Say of each level given whether it can be won, one line a level, with no window. Exit status 0 when every one can be won at 16 ms a frame, 1 when one cannot or does not load, 3 when one is undecided.</source>
        <translation>Dice de cada nivel dado si se puede ganar, una línea por nivel, sin ventana. Estado de salida 0 si todos se pueden ganar a 16 ms por imagen, 1 si alguno no se puede ganar o no carga, 3 si alguno queda sin decidir.</translation>
    </message>
    <message>
        <source>With --check: check at &lt;ms&gt; milliseconds a frame only.</source>
        <translation>Con --check: comprobar solo a &lt;ms&gt; milisegundos por imagen.</translation>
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
        <translation>--frame-ms necesita un número entero de milisegundos de 1 a %1</translation>
    </message>
    <message>
        <source>Build the level &lt;file&gt; in the level maker (the file is made on the first save if it does not exist).</source>
        <translation>Construir el nivel &lt;archivo&gt; en el editor de niveles (el archivo se crea al guardar por primera vez si no existe).</translation>
    </message>
    <message>
        <source>--edit takes the level itself, alone</source>
        <translation>--edit toma el nivel mismo, solo</translation>
    </message>
    <message>
        <source>--edit needs a level file</source>
        <translation>--edit necesita un archivo de nivel</translation>
    </message>
    <message>
        <source>--check needs a level</source>
        <translation>--check necesita un nivel</translation>
    </message>
</context>
<context>
    <name>errors</name>
    <message>
        <source>%1 is not a number like 2, -1 or 0.5</source>
        <translation>%1 no es un número como 2, -1 o 0.5</translation>
    </message>
    <message>
        <source>%1: %2, line %3: %4</source>
        <translation>%1: %2, línea %3: %4</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the field is empty</source>
        <translation>el campo está vacío</translation>
    </message>
    <message>
        <source>%1: %2: the closing quote is missing</source>
        <translation>%1: %2: falta la comilla de cierre</translation>
    </message>
    <message>
        <source>%1 is too large</source>
        <translation>%1 es demasiado grande</translation>
    </message>
    <message>
        <source>%1 is not a whole number</source>
        <translation>%1 no es un número entero</translation>
    </message>
    <message>
        <source>%1 is outside -32768..32767</source>
        <translation>%1 está fuera de -32768..32767</translation>
    </message>
    <message>
        <source>header</source>
        <translation>cabecera</translation>
    </message>
    <message>
        <source>record %1</source>
        <translation>registro %1</translation>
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
        <translation>no se puede leer la imagen %1: %2</translation>
    </message>
    <message>
        <source>%1: not a BMP picture</source>
        <translation>%1: no es una imagen BMP</translation>
    </message>
    <message>
        <source>%1: cannot be read: %2</source>
        <translation>%1: no se puede leer: %2</translation>
    </message>
    <message>
        <source>the clipper is bound to no window</source>
        <translation>el clipper no está unido a ninguna ventana</translation>
    </message>
    <message>
        <source>the window cannot show OpenGL drawing</source>
        <translation>la ventana no puede mostrar dibujo OpenGL</translation>
    </message>
    <message>
        <source>no usable render driver</source>
        <translation>ningún controlador de dibujo utilizable</translation>
    </message>
    <message>
        <source>the render driver cannot draw an image that large</source>
        <translation>el controlador de dibujo no puede dibujar una imagen tan grande</translation>
    </message>
    <message>
        <source>the device&apos;s window is gone</source>
        <translation>la ventana del dispositivo ya no existe</translation>
    </message>
    <message>
        <source>the device cannot draw on its window</source>
        <translation>el dispositivo no puede dibujar en su ventana</translation>
    </message>
    <message>
        <source>no usable render driver (shader: %1)</source>
        <translation>ningún controlador de dibujo utilizable (shader: %1)</translation>
    </message>
    <message>
        <source>the settings</source>
        <translation>los ajustes</translation>
    </message>
    <message>
        <source>value does not fit a whole number of this size</source>
        <translation>el valor no cabe en un entero de este tamaño</translation>
    </message>
    <message>
        <source>whole-number result out of range</source>
        <translation>resultado entero fuera de rango</translation>
    </message>
    <message>
        <source>value does not fit a 32-bit float</source>
        <translation>el valor no cabe en un flotante de 32 bits</translation>
    </message>
    <message>
        <source>floating-point result is not finite</source>
        <translation>el resultado de coma flotante no es finito</translation>
    </message>
    <message>
        <source>index %1 outside 0..%2</source>
        <translation>índice %1 fuera de 0..%2</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 es una carpeta</translation>
    </message>
    <message>
        <source>%1: a loop of symbolic links</source>
        <translation>%1: un bucle de enlaces simbólicos</translation>
    </message>
    <message>
        <source>%1 is a named pipe</source>
        <translation>%1 es una tubería con nombre</translation>
    </message>
    <message>
        <source>%1 is a character device</source>
        <translation>%1 es un dispositivo de caracteres</translation>
    </message>
    <message>
        <source>%1 is a block device</source>
        <translation>%1 es un dispositivo de bloques</translation>
    </message>
    <message>
        <source>%1 is a socket</source>
        <translation>%1 es un socket</translation>
    </message>
    <message>
        <source>%1 is not a plain file</source>
        <translation>%1 no es un archivo normal</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB, more than a file of its kind holds</source>
        <translation>%1 ocupa más de %2 MiB, más de lo que contiene un archivo de su tipo</translation>
    </message>
    <message>
        <source>not enough memory to load %1</source>
        <translation>no hay memoria suficiente para cargar %1</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Desbordamiento</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memoria insuficiente</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>El subíndice está fuera del intervalo</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>División por cero</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>No coinciden los tipos</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>No se encontró el archivo</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Entrada más allá del final del archivo</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Archivo demasiado grande</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Error de acceso a ruta o archivo</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <source>Automation error</source>
        <translation>Error de automatización</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>could not keep %1 (%2); what was kept before stays as it was</source>
        <translation>no se pudo guardar %1 (%2); lo guardado antes sigue como estaba</translation>
    </message>
    <message>
        <source>Could not keep %1</source>
        <translation>No se pudo guardar %1</translation>
    </message>
    <message>
        <source>DirectDrawCreateClipper takes no flags</source>
        <translation>DirectDrawCreateClipper no admite indicadores</translation>
    </message>
    <message>
        <source>the window has no client area on screen to draw on</source>
        <translation>la ventana no tiene en pantalla un área cliente donde dibujar</translation>
    </message>
    <message>
        <source>SetHWnd takes no flags</source>
        <translation>SetHWnd no admite indicadores</translation>
    </message>
    <message>
        <source>SetHWnd needs a window</source>
        <translation>SetHWnd necesita una ventana</translation>
    </message>
    <message>
        <source>CreateDeviceFromClipper needs a clipper</source>
        <translation>CreateDeviceFromClipper necesita un clipper</translation>
    </message>
    <message>
        <source>no such render driver</source>
        <translation>no existe ese controlador de dibujo</translation>
    </message>
    <message>
        <source>a device needs a width and a height</source>
        <translation>un dispositivo necesita un ancho y un alto</translation>
    </message>
    <message>
        <source>unknown combine type %1</source>
        <translation>tipo de combinación desconocido %1</translation>
    </message>
    <message>
        <source>rotation about a zero axis</source>
        <translation>rotación alrededor de un eje nulo</translation>
    </message>
    <message>
        <source>orientation needs a direction and an up vector that differ</source>
        <translation>la orientación necesita una dirección y un vector arriba distintos</translation>
    </message>
    <message>
        <source>a frame cannot be its own child</source>
        <translation>un marco no puede ser su propio hijo</translation>
    </message>
    <message>
        <source>not a child of this frame</source>
        <translation>no es hijo de este marco</translation>
    </message>
    <message>
        <source>AddLight needs a light</source>
        <translation>AddLight necesita una luz</translation>
    </message>
    <message>
        <source>AddVisual needs a visual</source>
        <translation>AddVisual necesita un visual</translation>
    </message>
    <message>
        <source>CreateViewport needs a device and a camera</source>
        <translation>CreateViewport necesita un dispositivo y una cámara</translation>
    </message>
    <message>
        <source>the viewport does not fit the device</source>
        <translation>la vista no cabe en el dispositivo</translation>
    </message>
    <message>
        <source>the back plane must lie beyond the front plane</source>
        <translation>el plano trasero debe estar más allá del delantero</translation>
    </message>
    <message>
        <source>Render needs a frame</source>
        <translation>Render necesita un marco</translation>
    </message>
    <message>
        <source>list entry %1</source>
        <translation>entrada de lista %1</translation>
    </message>
    <message>
        <source>%1: line %2: %3</source>
        <translation>%1: línea %2: %3</translation>
    </message>
    <message>
        <source>%1, field x: the block lies too far out (%2)</source>
        <translation>%1, campo x: el bloque está demasiado lejos (%2)</translation>
    </message>
    <message>
        <source>%1, field y: the block lies too far out (%2)</source>
        <translation>%1, campo y: el bloque está demasiado lejos (%2)</translation>
    </message>
    <message>
        <source>%1, field z: the block lies too far out (%2)</source>
        <translation>%1, campo z: el bloque está demasiado lejos (%2)</translation>
    </message>
    <message>
        <source>%1: a level holds at most %2 blocks</source>
        <translation>%1: un nivel tiene como mucho %2 bloques</translation>
    </message>
    <message>
        <source>%1, field type: block type %2 has no mesh (%3)</source>
        <translation>%1, campo type: el tipo de bloque %2 no tiene malla (%3)</translation>
    </message>
    <message>
        <source>%1, field type: block type %2 is not one of 0 to %3</source>
        <translation>%1, campo type: el tipo de bloque %2 no está entre 0 y %3</translation>
    </message>
    <message>
        <source>the best times</source>
        <translation>los mejores tiempos</translation>
    </message>
    <message>
        <source>the run</source>
        <translation>la partida</translation>
    </message>
    <message>
        <source>the best run</source>
        <translation>la mejor partida</translation>
    </message>
    <message>
        <source>a window already shown cannot change its toolkit</source>
        <translation>una ventana ya mostrada no puede cambiar de toolkit</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true o false</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation>un número entero de %1 a %2</translation>
    </message>
    <message>
        <source>one of %1</source>
        <translation>uno de %1</translation>
    </message>
    <message>
        <source>the kept setting %1 is &quot;%2&quot;, which is not %3: it is taken as its default, and the file is left as it is</source>
        <translation>el ajuste guardado %1 es «%2», que no es %3: se toma su valor predeterminado y el archivo queda como está</translation>
    </message>
    <message>
        <source>the name of a key</source>
        <translation>el nombre de una tecla</translation>
    </message>
    <message>
        <source>a key that no other action has</source>
        <translation>una tecla que ninguna otra acción tiene</translation>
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
    <message>
        <source>Wheel, Page Up/Down</source>
        <translation>Rueda, Re Pág/Av Pág</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retroceso</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Intro</translation>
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
        <translation>Bloq Mayús</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Re Pág</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Av Pág</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supr</translation>
    </message>
    <message>
        <source>View nearer, farther; tilt</source>
        <translation>Vista más cerca, más lejos; inclinar</translation>
    </message>
    <message>
        <source>Pause, and play on</source>
        <translation>Pausa, y seguir jugando</translation>
    </message>
    <message>
        <source>Y (as L)</source>
        <translation>Y (como L)</translation>
    </message>
    <message>
        <source>2, 4, End</source>
        <translation>2, 4, Fin</translation>
    </message>
    <message>
        <source>Next level once won; back to the list</source>
        <translation>Siguiente nivel al ganar; volver a la lista</translation>
    </message>
    <message>
        <source>Replay ×2, ×4; End: stop after its last outcome</source>
        <translation>Repetición ×2, ×4; Fin: parar tras el último resultado</translation>
    </message>
    <message>
        <source>Walk forward</source>
        <translation>Caminar hacia delante</translation>
    </message>
    <message>
        <source>Walk back</source>
        <translation>Caminar hacia atrás</translation>
    </message>
    <message>
        <source>Turn left</source>
        <translation>Girar a la izquierda</translation>
    </message>
    <message>
        <source>Turn right</source>
        <translation>Girar a la derecha</translation>
    </message>
    <message>
        <source>Tilt the view up</source>
        <translation>Inclinar la vista hacia arriba</translation>
    </message>
    <message>
        <source>Tilt the view down</source>
        <translation>Inclinar la vista hacia abajo</translation>
    </message>
    <message>
        <source>Next level once won</source>
        <translation>Siguiente nivel tras ganar</translation>
    </message>
    <message>
        <source>Back to the list of levels</source>
        <translation>Volver a la lista de niveles</translation>
    </message>
    <message>
        <source>Replay twice as fast</source>
        <translation>Repetición al doble de velocidad</translation>
    </message>
    <message>
        <source>Replay four times as fast</source>
        <translation>Repetición a cuatro veces la velocidad</translation>
    </message>
    <message>
        <source>Replay: stop after its last outcome</source>
        <translation>Repetición: parar tras su último resultado</translation>
    </message>
    <message>
        <source>Sound: music and sounds, sounds only, silent</source>
        <translation>Sonido: música y sonidos, solo sonidos, silencio</translation>
    </message>
    <message>
        <source>The view: written camera, following Zeffik, from behind him (to jump with)</source>
        <translation>Vista: fija, que sigue, desde atrás (para saltar)</translation>
    </message>
    <message>
        <source>The way to win shown by a second Zeffik, and hidden</source>
        <translation>El camino a la victoria mostrado por un segundo Zeffik, y oculto</translation>
    </message>
    <message>
        <source>The ghost of your best run on this level shown and hidden</source>
        <translation>Fantasma de tu mejor partida, sí o no</translation>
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
    <message>
        <source>New level</source>
        <translation>Nivel nuevo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Add level...</source>
        <translation>Añadir nivel...</translation>
    </message>
    <message>
        <source>There is no folder for your own levels.</source>
        <translation>No hay carpeta para tus propios niveles.</translation>
    </message>
    <message>
        <source>The level cannot be copied: %1</source>
        <translation>El nivel no se puede copiar: %1</translation>
    </message>
    <message>
        <source>Add level</source>
        <translation>Añadir nivel</translation>
    </message>
    <message>
        <source>Levels (*.txt)</source>
        <translation>Niveles (*.txt)</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Ajustes...</translation>
    </message>
    <message>
        <source>This level cannot be added: %1</source>
        <translation>Este nivel no se puede añadir: %1</translation>
    </message>
</context>
<context>
    <name>maker</name>
    <message>
        <source>Playing the level as it stands: Tab or Escape goes back to the maker</source>
        <translation>Se juega el nivel tal como está: Tab o Escape vuelve al editor</translation>
    </message>
    <message>
        <source>The game does not load this file: %1</source>
        <translation>El juego no carga este archivo: %1</translation>
    </message>
    <message>
        <source>Cursor x %1, z %2, height %3</source>
        <translation>Cursor x %1, z %2, altura %3</translation>
    </message>
    <message>
        <source>%1 of %2 blocks: the last one a level holds</source>
        <translation>%1 de %2 bloques: el último que cabe en un nivel</translation>
    </message>
    <message>
        <source>%1 of %2 blocks</source>
        <translation>%1 de %2 bloques</translation>
    </message>
    <message>
        <source>(not saved)</source>
        <translation>(sin guardar)</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Nada que deshacer</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Nada que rehacer</translation>
    </message>
    <message>
        <source>A level holds at most %1 blocks</source>
        <translation>Un nivel tiene como mucho %1 bloques</translation>
    </message>
    <message>
        <source>The block types are 0 to 4</source>
        <translation>Los tipos de bloque van de 0 a 4</translation>
    </message>
    <message>
        <source>No block can stand there</source>
        <translation>Ahí no puede haber ningún bloque</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>No guardado: %1</translation>
    </message>
    <message>
        <source>Saved, but the game does not load it: %1</source>
        <translation>Guardado, pero el juego no lo carga: %1</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Guardado: %1</translation>
    </message>
    <message>
        <source>The level&apos;s hint, its first line:</source>
        <translation>La pista del nivel, su primera línea:</translation>
    </message>
    <message>
        <source>The level has changes that are not saved. Leave without saving them?</source>
        <translation>El nivel tiene cambios sin guardar. ¿Salir sin guardarlos?</translation>
    </message>
    <message>
        <source>No blocks yet</source>
        <translation>Aún no hay bloques</translation>
    </message>
    <message>
        <source>Can be won in %1 moves</source>
        <translation>Se puede ganar en %1 movimientos</translation>
    </message>
    <message>
        <source>Cannot be won</source>
        <translation>No se puede ganar</translation>
    </message>
    <message>
        <source>Undecided after %1 places</source>
        <translation>Sin decidir tras %1 posiciones</translation>
    </message>
    <message>
        <source>%1 trap places (red)</source>
        <translation>%1 posiciones trampa (en rojo)</translation>
    </message>
    <message>
        <source>Thinking...</source>
        <translation>Pensando...</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message>
        <source>Zeffik&apos;s shadow</source>
        <translation>Sombra de Zeffik</translation>
    </message>
    <message>
        <source>Floor grid</source>
        <translation>Rejilla del suelo</translation>
    </message>
    <message>
        <source>Jump marker</source>
        <translation>Marcador de salto</translation>
    </message>
    <message>
        <source>View from behind</source>
        <translation>Vista desde atrás</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Zeffik3D settings</source>
        <translation>Ajustes de Zeffik3D</translation>
    </message>
    <message>
        <source>Each level starts with:</source>
        <translation>Cada nivel empieza con:</translation>
    </message>
    <message>
        <source>Keys: click a key, then press the new one. Pad buttons stay as they are.</source>
        <translation>Teclas: haz clic en una tecla y pulsa la nueva. Los botones del mando no cambian.</translation>
    </message>
    <message>
        <source>Press a key</source>
        <translation>Pulsa una tecla</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Restaurar valores predeterminados</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>That key cannot be chosen: press another.</source>
        <translation>Esa tecla no se puede elegir: pulsa otra.</translation>
    </message>
    <message>
        <source>%1 is already the key for: %2</source>
        <translation>%1 ya es la tecla de: %2</translation>
    </message>
    <message>
        <source>Music and sounds</source>
        <translation>Música y sonidos</translation>
    </message>
    <message>
        <source>Sounds only</source>
        <translation>Solo sonidos</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Silencio</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Efectos</translation>
    </message>
    <message>
        <source>M plays</source>
        <translation>M reproduce</translation>
    </message>
</context>
<context>
    <name>solver</name>
    <message>
        <source>turning to eight headings</source>
        <translation>girar hacia ocho direcciones</translation>
    </message>
    <message>
        <source>heading straight on</source>
        <translation>seguir recto</translation>
    </message>
    <message>
        <source>walking</source>
        <translation>caminar</translation>
    </message>
    <message>
        <source>stopping</source>
        <translation>detenerse</translation>
    </message>
    <message>
        <source>jumping</source>
        <translation>saltar</translation>
    </message>
    <message>
        <source>jumping at most %1 times</source>
        <translation>saltar como mucho %1 veces</translation>
    </message>
    <message>
        <source>from the very edge too</source>
        <translation>también desde el mismo borde</translation>
    </message>
    <message>
        <source>but not from the last stretch before an edge</source>
        <translation>pero no desde el último tramo antes de un borde</translation>
    </message>
    <message>
        <source>no play of the kinds tried wins (%1)</source>
        <translation>ninguna jugada de los tipos probados gana (%1)</translation>
    </message>
</context>
</TS>
