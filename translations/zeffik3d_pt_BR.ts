<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opções]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opções:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumentos:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Mostra a ajuda das opções da linha de comando.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Mostra a ajuda, incluindo as opções próprias do Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Mostra a versão.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opção desconhecida “%1”.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opções desconhecidas: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Falta um valor depois de “%1”.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valor inesperado depois de “%1”.</translation>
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
        <translation>Visão que segue o Zeffik</translation>
    </message>
    <message>
        <source>View from behind</source>
        <translation>Visão de trás</translation>
    </message>
    <message>
        <source>Written camera</source>
        <translation>Câmera fixa</translation>
    </message>
    <message>
        <source>Run lost: R to try again</source>
        <translation>Partida perdida: R para tentar de novo</translation>
    </message>
    <message>
        <source>Shadow on</source>
        <translation>Sombra ligada</translation>
    </message>
    <message>
        <source>Shadow off</source>
        <translation>Sombra desligada</translation>
    </message>
    <message>
        <source>Floor on</source>
        <translation>Piso ligado</translation>
    </message>
    <message>
        <source>Floor off</source>
        <translation>Piso desligado</translation>
    </message>
    <message>
        <source>Jump marker on</source>
        <translation>Marca de pulo ligada</translation>
    </message>
    <message>
        <source>Jump marker off</source>
        <translation>Marca de pulo desligada</translation>
    </message>
    <message>
        <source>Timer on</source>
        <translation>Cronômetro ligado</translation>
    </message>
    <message>
        <source>Timer off</source>
        <translation>Cronômetro desligado</translation>
    </message>
    <message>
        <source>New best</source>
        <translation>Novo recorde</translation>
    </message>
    <message>
        <source>F1 keys</source>
        <translation>F1 teclas</translation>
    </message>
    <message>
        <source>Best %1</source>
        <translation>Recorde %1</translation>
    </message>
    <message>
        <source>Sunk in a block: Space jumps him out</source>
        <translation>Afundado num bloco: Espaço o tira com um pulo</translation>
    </message>
    <message>
        <source>Sunk in a block: Up and Space together jump him out</source>
        <translation>Afundado num bloco: Cima e Espaço juntos o tiram com um pulo</translation>
    </message>
    <message>
        <source>Sunk in a block: turn with Left or Right, then Space jumps him out</source>
        <translation>Afundado num bloco: vire com Esquerda ou Direita, depois Espaço o tira com um pulo</translation>
    </message>
    <message>
        <source>Sunk in a block, and no jump gets him out: R starts again</source>
        <translation>Afundado num bloco e nenhum pulo o tira: R recomeça</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Music and sounds</source>
        <translation>Música e sons</translation>
    </message>
    <message>
        <source>Sounds only</source>
        <translation>Só sons</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Silêncio</translation>
    </message>
    <message>
        <source>N goes on to the next level once this one is won</source>
        <translation>N passa para o próximo nível depois de vencer este</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Replay</translation>
    </message>
    <message>
        <source>The way to win hidden</source>
        <translation>O caminho da vitória oculto</translation>
    </message>
    <message>
        <source>The way to win shown</source>
        <translation>O caminho da vitória mostrado</translation>
    </message>
    <message>
        <source>Looking for the way to win...</source>
        <translation>Procurando o caminho da vitória...</translation>
    </message>
    <message>
        <source>No way to win to show:</source>
        <translation>Nenhum caminho da vitória para mostrar:</translation>
    </message>
    <message>
        <source>No way to win to show: the search found none within its limit</source>
        <translation>Nenhum caminho da vitória para mostrar: a busca não achou nenhum dentro do seu limite</translation>
    </message>
    <message>
        <source>The ghost of your best run hidden</source>
        <translation>O fantasma da sua melhor partida oculto</translation>
    </message>
    <message>
        <source>The ghost of your best run shown</source>
        <translation>O fantasma da sua melhor partida mostrado</translation>
    </message>
    <message>
        <source>No best run of this level yet: win it first</source>
        <translation>Ainda não há melhor partida neste nível: vença-o primeiro</translation>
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
            <numerusform>%1: pode ser vencido em %n movimento (%2)</numerusform>
            <numerusform>%1: pode ser vencido em %n movimentos (%2)</numerusform>
        </translation>
    </message>
    <message>
        <source>; also at %1</source>
        <translation>; nem a %1</translation>
    </message>
    <message>
        <source>; can be won at %1</source>
        <translation>; pode ser vencido a %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: cannot be won at %2 (%n place(s) tried%3): %4</source>
        <translation>
            <numerusform>%1: não pode ser vencido a %2 (%n lugar tentado%3): %4</numerusform>
            <numerusform>%1: não pode ser vencido a %2 (%n lugares tentados%3): %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: undecided after %n place(s)</source>
        <translation>
            <numerusform>%1: indeciso após %n lugar</numerusform>
            <numerusform>%1: indeciso após %n lugares</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n trap place(s) (the first at x %1, z %2, height level %3)</source>
        <translation>
            <numerusform>, %n lugar armadilha (o primeiro em x %1, z %2, altura %3)</numerusform>
            <numerusform>, %n lugares armadilha (o primeiro em x %1, z %2, altura %3)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, traps not known after %n place(s)</source>
        <translation>
            <numerusform>, armadilhas desconhecidas após %n lugar</numerusform>
            <numerusform>, armadilhas desconhecidas após %n lugares</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>command line</name>
    <message>
        <source>Qt&apos;s platform plugin: xcb (X11), wayland, offscreen, ...</source>
        <translation>Plugin de plataforma do Qt: xcb (X11), wayland, offscreen, ...</translation>
    </message>
    <message>
        <source>A folder to load Qt&apos;s platform plugins from.</source>
        <translation>Pasta de onde carregar os plugins de plataforma do Qt.</translation>
    </message>
    <message>
        <source>Qt&apos;s platform theme.</source>
        <translation>Tema de plataforma do Qt.</translation>
    </message>
    <message>
        <source>Load this Qt plugin too (an input device, for instance).</source>
        <translation>Carrega também este plugin do Qt (um dispositivo de entrada, por exemplo).</translation>
    </message>
    <message>
        <source>The X display to open instead of $DISPLAY.</source>
        <translation>A tela X a abrir no lugar de $DISPLAY.</translation>
    </message>
    <message>
        <source>The first window&apos;s geometry on X11.</source>
        <translation>Posição e tamanho da primeira janela no X11.</translation>
    </message>
    <message>
        <source>The first window&apos;s geometry.</source>
        <translation>Posição e tamanho da primeira janela.</translation>
    </message>
    <message>
        <source>The windows&apos; icon.</source>
        <translation>O ícone das janelas.</translation>
    </message>
    <message>
        <source>The first window&apos;s title.</source>
        <translation>O título da primeira janela.</translation>
    </message>
    <message>
        <source>Lay the windows out from right to left.</source>
        <translation>Dispõe as janelas da direita para a esquerda.</translation>
    </message>
    <message>
        <source>Restore this session of the session manager.</source>
        <translation>Restaura esta sessão do gerenciador de sessões.</translation>
    </message>
    <message>
        <source>The style of the windows&apos; controls (Fusion, Windows, ...).</source>
        <translation>O estilo dos controles das janelas (Fusion, Windows, ...).</translation>
    </message>
    <message>
        <source>A style sheet file for the windows&apos; controls.</source>
        <translation>Um arquivo de folha de estilo para os controles das janelas.</translation>
    </message>
    <message>
        <source>Print at the end how many widgets were left.</source>
        <translation>Imprime no fim quantos widgets restaram.</translation>
    </message>
    <message>
        <source>The QML debugger&apos;s port.</source>
        <translation>A porta do depurador QML.</translation>
    </message>
    <message>
        <source>A small 3D platform game: steer Zeffik from block to block onto the WIN block.
Without a level the launcher opens and lists the levels to choose from.</source>
        <translation>Um pequeno jogo de plataforma em 3D: leve o Zeffik de bloco em bloco até o bloco WIN.
Sem uma fase, abre-se a janela inicial com a lista de fases para escolher.</translation>
    </message>
    <message>
        <source>Read the game&apos;s data files (models, textures, title picture, levels) from &lt;dir&gt;.</source>
        <translation>Lê os arquivos de dados do jogo (modelos, texturas, imagem de título, fases) de &lt;pasta&gt;.</translation>
    </message>
    <message>
        <source>Play the recorded run &lt;run&gt; in the game window, as it went, and end at its end.</source>
        <translation>Reproduz a partida gravada &lt;partida&gt; na janela do jogo, como ela foi, e termina no fim dela.</translation>
    </message>
    <message>
        <source>Write the state after every update to &lt;file&gt;, one line each, as zeffik-replay prints them.</source>
        <translation>Grava o estado após cada atualização em &lt;arquivo&gt;, uma linha cada, como o zeffik-replay as imprime.</translation>
    </message>
    <message>
        <source>A level file to play at once, without the launcher.</source>
        <translation>Um arquivo de fase para jogar na hora, sem a janela inicial.</translation>
    </message>
    <message>
        <source>[level]</source>
        <translation>[fase]</translation>
    </message>
    <message>
        <source>dir</source>
        <translation>pasta</translation>
    </message>
    <message>
        <source>run</source>
        <translation>partida</translation>
    </message>
    <message>
        <source>file</source>
        <translation>arquivo</translation>
    </message>
    <message>
        <source>level</source>
        <translation>fase</translation>
    </message>
    <message>
        <source>Keys and pad buttons:</source>
        <translation>Teclas e botões do controle:</translation>
    </message>
    <message>
        <source>%1 (see zeffik3d --help)</source>
        <translation>%1 (veja zeffik3d --help)</translation>
    </message>
    <message>
        <source>one level at a time, not %1</source>
        <translation>um nível de cada vez, não %1</translation>
    </message>
    <message>
        <source>--data needs a folder</source>
        <translation>--data precisa de uma pasta</translation>
    </message>
    <message>
        <source>a level or a replay, not both</source>
        <translation>um nível ou uma reprodução, não os dois</translation>
    </message>
    <message>
        <source>Say of each level given whether it can be won, one line a level, with no window. Exit status 0 when every one can be won at 16 ms a frame, 1 when one cannot or does not load, 3 when one is undecided.</source>
        <translation>Diz de cada nível dado se pode ser vencido, uma linha por nível, sem janela. Código de saída 0 quando todos podem ser vencidos a 16 ms por quadro, 1 quando algum não pode ou não carrega, 3 quando algum fica indeciso.</translation>
    </message>
    <message>
        <source>With --check: check at &lt;ms&gt; milliseconds a frame only.</source>
        <translation>Com --check: verificar só a &lt;ms&gt; milissegundos por quadro.</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>--frame-ms goes with --check</source>
        <translation>--frame-ms vai com --check</translation>
    </message>
    <message>
        <source>--frame-ms needs a whole number of milliseconds from 1 to %1</source>
        <translation>--frame-ms precisa de um número inteiro de milissegundos de 1 a %1</translation>
    </message>
    <message>
        <source>Build the level &lt;file&gt; in the level maker (the file is made on the first save if it does not exist).</source>
        <translation>Construir o nível &lt;arquivo&gt; no editor de níveis (o arquivo é criado ao salvar pela primeira vez, se não existir).</translation>
    </message>
    <message>
        <source>--edit takes the level itself, alone</source>
        <translation>--edit recebe o próprio nível, sozinho</translation>
    </message>
    <message>
        <source>--edit needs a level file</source>
        <translation>--edit precisa de um arquivo de nível</translation>
    </message>
    <message>
        <source>--check needs a level</source>
        <translation>--check precisa de um nível</translation>
    </message>
</context>
<context>
    <name>errors</name>
    <message>
        <source>%1 is not a number like 2, -1 or 0.5</source>
        <translation>%1 não é um número como 2, -1 ou 0.5</translation>
    </message>
    <message>
        <source>%1: %2, line %3: %4</source>
        <translation>%1: %2, linha %3: %4</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the field is empty</source>
        <translation>o campo está vazio</translation>
    </message>
    <message>
        <source>%1: %2: the closing quote is missing</source>
        <translation>%1: %2: falta a aspa de fechamento</translation>
    </message>
    <message>
        <source>%1 is too large</source>
        <translation>%1 é grande demais</translation>
    </message>
    <message>
        <source>%1 is not a whole number</source>
        <translation>%1 não é um número inteiro</translation>
    </message>
    <message>
        <source>%1 is outside -32768..32767</source>
        <translation>%1 está fora de -32768..32767</translation>
    </message>
    <message>
        <source>header</source>
        <translation>cabeçalho</translation>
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
        <translation>não é possível ler a imagem %1: %2</translation>
    </message>
    <message>
        <source>%1: not a BMP picture</source>
        <translation>%1: não é uma imagem BMP</translation>
    </message>
    <message>
        <source>%1: cannot be read: %2</source>
        <translation>%1: não é possível ler: %2</translation>
    </message>
    <message>
        <source>the clipper is bound to no window</source>
        <translation>o clipper não está ligado a nenhuma janela</translation>
    </message>
    <message>
        <source>the window cannot show OpenGL drawing</source>
        <translation>a janela não consegue mostrar desenho OpenGL</translation>
    </message>
    <message>
        <source>no usable render driver</source>
        <translation>nenhum driver de renderização utilizável</translation>
    </message>
    <message>
        <source>the render driver cannot draw an image that large</source>
        <translation>o driver de renderização não consegue desenhar uma imagem tão grande</translation>
    </message>
    <message>
        <source>the device&apos;s window is gone</source>
        <translation>a janela do dispositivo não existe mais</translation>
    </message>
    <message>
        <source>the device cannot draw on its window</source>
        <translation>o dispositivo não consegue desenhar na sua janela</translation>
    </message>
    <message>
        <source>no usable render driver (shader: %1)</source>
        <translation>nenhum driver de renderização utilizável (shader: %1)</translation>
    </message>
    <message>
        <source>the settings</source>
        <translation>as configurações</translation>
    </message>
    <message>
        <source>value does not fit a whole number of this size</source>
        <translation>o valor não cabe em um inteiro deste tamanho</translation>
    </message>
    <message>
        <source>whole-number result out of range</source>
        <translation>resultado inteiro fora do intervalo</translation>
    </message>
    <message>
        <source>value does not fit a 32-bit float</source>
        <translation>o valor não cabe em um float de 32 bits</translation>
    </message>
    <message>
        <source>floating-point result is not finite</source>
        <translation>o resultado de ponto flutuante não é finito</translation>
    </message>
    <message>
        <source>index %1 outside 0..%2</source>
        <translation>índice %1 fora de 0..%2</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 é uma pasta</translation>
    </message>
    <message>
        <source>%1: a loop of symbolic links</source>
        <translation>%1: um laço de links simbólicos</translation>
    </message>
    <message>
        <source>%1 is a named pipe</source>
        <translation>%1 é um pipe nomeado</translation>
    </message>
    <message>
        <source>%1 is a character device</source>
        <translation>%1 é um dispositivo de caracteres</translation>
    </message>
    <message>
        <source>%1 is a block device</source>
        <translation>%1 é um dispositivo de blocos</translation>
    </message>
    <message>
        <source>%1 is a socket</source>
        <translation>%1 é um socket</translation>
    </message>
    <message>
        <source>%1 is not a plain file</source>
        <translation>%1 não é um arquivo comum</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB, more than a file of its kind holds</source>
        <translation>%1 tem mais de %2 MiB, mais do que um arquivo desse tipo contém</translation>
    </message>
    <message>
        <source>not enough memory to load %1</source>
        <translation>memória insuficiente para carregar %1</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Estouro</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memória insuficiente</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Subscrito fora do intervalo</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Divisão por zero</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Tipos incompatíveis</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Arquivo não encontrado</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Entrada além do fim do arquivo</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Arquivo grande demais</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permissão negada</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Erro de acesso ao caminho/arquivo</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Não é um arquivo comum</translation>
    </message>
    <message>
        <source>Automation error</source>
        <translation>Erro de automação</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>could not keep %1 (%2); what was kept before stays as it was</source>
        <translation>não foi possível guardar %1 (%2); o que estava guardado antes continua como estava</translation>
    </message>
    <message>
        <source>Could not keep %1</source>
        <translation>Não foi possível guardar %1</translation>
    </message>
    <message>
        <source>DirectDrawCreateClipper takes no flags</source>
        <translation>DirectDrawCreateClipper não aceita flags</translation>
    </message>
    <message>
        <source>the window has no client area on screen to draw on</source>
        <translation>a janela não tem na tela uma área cliente para desenhar</translation>
    </message>
    <message>
        <source>SetHWnd takes no flags</source>
        <translation>SetHWnd não aceita flags</translation>
    </message>
    <message>
        <source>SetHWnd needs a window</source>
        <translation>SetHWnd precisa de uma janela</translation>
    </message>
    <message>
        <source>CreateDeviceFromClipper needs a clipper</source>
        <translation>CreateDeviceFromClipper precisa de um clipper</translation>
    </message>
    <message>
        <source>no such render driver</source>
        <translation>esse driver de renderização não existe</translation>
    </message>
    <message>
        <source>a device needs a width and a height</source>
        <translation>um dispositivo precisa de largura e altura</translation>
    </message>
    <message>
        <source>unknown combine type %1</source>
        <translation>tipo de combinação desconhecido %1</translation>
    </message>
    <message>
        <source>rotation about a zero axis</source>
        <translation>rotação em torno de um eixo nulo</translation>
    </message>
    <message>
        <source>orientation needs a direction and an up vector that differ</source>
        <translation>a orientação precisa de uma direção e um vetor para cima diferentes</translation>
    </message>
    <message>
        <source>a frame cannot be its own child</source>
        <translation>um quadro não pode ser filho de si mesmo</translation>
    </message>
    <message>
        <source>not a child of this frame</source>
        <translation>não é filho deste quadro</translation>
    </message>
    <message>
        <source>AddLight needs a light</source>
        <translation>AddLight precisa de uma luz</translation>
    </message>
    <message>
        <source>AddVisual needs a visual</source>
        <translation>AddVisual precisa de um visual</translation>
    </message>
    <message>
        <source>CreateViewport needs a device and a camera</source>
        <translation>CreateViewport precisa de um dispositivo e uma câmera</translation>
    </message>
    <message>
        <source>the viewport does not fit the device</source>
        <translation>a viewport não cabe no dispositivo</translation>
    </message>
    <message>
        <source>the back plane must lie beyond the front plane</source>
        <translation>o plano de trás deve ficar além do plano da frente</translation>
    </message>
    <message>
        <source>Render needs a frame</source>
        <translation>Render precisa de um quadro</translation>
    </message>
    <message>
        <source>list entry %1</source>
        <translation>item da lista %1</translation>
    </message>
    <message>
        <source>%1: line %2: %3</source>
        <translation>%1: linha %2: %3</translation>
    </message>
    <message>
        <source>%1, field x: the block lies too far out (%2)</source>
        <translation>%1, campo x: o bloco está longe demais (%2)</translation>
    </message>
    <message>
        <source>%1, field y: the block lies too far out (%2)</source>
        <translation>%1, campo y: o bloco está longe demais (%2)</translation>
    </message>
    <message>
        <source>%1, field z: the block lies too far out (%2)</source>
        <translation>%1, campo z: o bloco está longe demais (%2)</translation>
    </message>
    <message>
        <source>%1: a level holds at most %2 blocks</source>
        <translation>%1: um nível tem no máximo %2 blocos</translation>
    </message>
    <message>
        <source>%1, field type: block type %2 has no mesh (%3)</source>
        <translation>%1, campo type: o tipo de bloco %2 não tem malha (%3)</translation>
    </message>
    <message>
        <source>%1, field type: block type %2 is not one of 0 to %3</source>
        <translation>%1, campo type: o tipo de bloco %2 não está entre 0 e %3</translation>
    </message>
    <message>
        <source>the best times</source>
        <translation>os melhores tempos</translation>
    </message>
    <message>
        <source>the run</source>
        <translation>a partida</translation>
    </message>
    <message>
        <source>the best run</source>
        <translation>a melhor partida</translation>
    </message>
    <message>
        <source>a window already shown cannot change its toolkit</source>
        <translation>uma janela já mostrada não pode trocar de toolkit</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true ou false</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation>um número inteiro de %1 a %2</translation>
    </message>
    <message>
        <source>one of %1</source>
        <translation>um de %1</translation>
    </message>
    <message>
        <source>the kept setting %1 is &quot;%2&quot;, which is not %3: it is taken as its default, and the file is left as it is</source>
        <translation>a configuração guardada %1 é &quot;%2&quot;, que não é %3: vale o seu padrão, e o arquivo fica como está</translation>
    </message>
    <message>
        <source>the name of a key</source>
        <translation>o nome de uma tecla</translation>
    </message>
    <message>
        <source>a key that no other action has</source>
        <translation>uma tecla que nenhuma outra ação tem</translation>
    </message>
</context>
<context>
    <name>keys</name>
    <message>
        <source>Keys and pad buttons (F1 hides this)</source>
        <translation>Teclas e botões do controle (F1 os esconde)</translation>
    </message>
    <message>
        <source>Up, Down</source>
        <translation>Cima, Baixo</translation>
    </message>
    <message>
        <source>D-pad, left stick</source>
        <translation>Direcional, analógico esquerdo</translation>
    </message>
    <message>
        <source>Walk forward, walk back</source>
        <translation>Andar para frente, para trás</translation>
    </message>
    <message>
        <source>Left, Right</source>
        <translation>Esquerda, Direita</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Virar</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espaço</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>Pular</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Zeffik&apos;s standing show-off</source>
        <translation>Exibição do Zeffik parado</translation>
    </message>
    <message>
        <source>Left drag</source>
        <translation>Arrasto esquerdo</translation>
    </message>
    <message>
        <source>Right stick up, down</source>
        <translation>Analógico direito cima, baixo</translation>
    </message>
    <message>
        <source>Camera in and out, sideways; from behind, in and out</source>
        <translation>Câmera: perto, longe, para o lado; de trás, perto e longe</translation>
    </message>
    <message>
        <source>Right drag</source>
        <translation>Arrasto direito</translation>
    </message>
    <message>
        <source>Right stick left, right</source>
        <translation>Analógico direito, lados</translation>
    </message>
    <message>
        <source>Camera round the world; from behind, round Zeffik</source>
        <translation>Câmera ao redor do mundo; de trás, ao redor do Zeffik</translation>
    </message>
    <message>
        <source>Start the level again</source>
        <translation>Recomeçar a fase</translation>
    </message>
    <message>
        <source>These keys, shown and hidden</source>
        <translation>Estas teclas, sim ou não</translation>
    </message>
    <message>
        <source>Zeffik&apos;s shadow on and off</source>
        <translation>Sombra do Zeffik, sim ou não</translation>
    </message>
    <message>
        <source>The floor grid on and off</source>
        <translation>Grade do piso, sim ou não</translation>
    </message>
    <message>
        <source>The jump marker (where a jump now lands) on and off</source>
        <translation>Marca de pulo, sim ou não</translation>
    </message>
    <message>
        <source>The run&apos;s time shown and hidden</source>
        <translation>Tempo da partida, sim ou não</translation>
    </message>
    <message>
        <source>Full screen on and off</source>
        <translation>Tela cheia, sim ou não</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Quit the game</source>
        <translation>Sair do jogo</translation>
    </message>
    <message>
        <source>Wheel, Page Up/Down</source>
        <translation>Roda, Page Up/Down</translation>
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
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Cima</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Baixo</translation>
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
        <translation>Vista mais perto, mais longe; inclinar</translation>
    </message>
    <message>
        <source>Pause, and play on</source>
        <translation>Pausar, e continuar jogando</translation>
    </message>
    <message>
        <source>Y (as L)</source>
        <translation>Y (como L)</translation>
    </message>
    <message>
        <source>2, 4, End</source>
        <translation>2, 4, End</translation>
    </message>
    <message>
        <source>Next level once won; back to the list</source>
        <translation>Próximo nível ao vencer; voltar à lista</translation>
    </message>
    <message>
        <source>Replay ×2, ×4; End: stop after its last outcome</source>
        <translation>Replay ×2, ×4; End: parar após o último resultado</translation>
    </message>
    <message>
        <source>Walk forward</source>
        <translation>Andar para a frente</translation>
    </message>
    <message>
        <source>Walk back</source>
        <translation>Andar para trás</translation>
    </message>
    <message>
        <source>Turn left</source>
        <translation>Virar à esquerda</translation>
    </message>
    <message>
        <source>Turn right</source>
        <translation>Virar à direita</translation>
    </message>
    <message>
        <source>Tilt the view up</source>
        <translation>Inclinar a vista para cima</translation>
    </message>
    <message>
        <source>Tilt the view down</source>
        <translation>Inclinar a vista para baixo</translation>
    </message>
    <message>
        <source>Next level once won</source>
        <translation>Próxima fase depois de vencer</translation>
    </message>
    <message>
        <source>Back to the list of levels</source>
        <translation>Voltar à lista de fases</translation>
    </message>
    <message>
        <source>Replay twice as fast</source>
        <translation>Reprodução duas vezes mais rápida</translation>
    </message>
    <message>
        <source>Replay four times as fast</source>
        <translation>Reprodução quatro vezes mais rápida</translation>
    </message>
    <message>
        <source>Replay: stop after its last outcome</source>
        <translation>Reprodução: parar depois do último resultado</translation>
    </message>
    <message>
        <source>Sound: music and sounds, sounds only, silent</source>
        <translation>Som: música, só sons, mudo</translation>
    </message>
    <message>
        <source>The view: written camera, following Zeffik, from behind him (to jump with)</source>
        <translation>Visão: fixa, seguindo, por trás (para pular)</translation>
    </message>
    <message>
        <source>The way to win shown by a second Zeffik, and hidden</source>
        <translation>O caminho da vitória mostrado por um segundo Zeffik, e oculto</translation>
    </message>
    <message>
        <source>The ghost of your best run on this level shown and hidden</source>
        <translation>Fantasma da sua melhor partida, sim ou não</translation>
    </message>
</context>
<context>
    <name>launcher</name>
    <message>
        <source>Use the arrow keys to move zeffik around the screen.  Space bar to jump.  The aim is to jump on the WIN block, and avoid the red radioactive blocks.</source>
        <translation>Mova o Zeffik com as setas.  Espaço para pular.  O objetivo é pular no bloco WIN e evitar os blocos vermelhos radioativos.</translation>
    </message>
    <message>
        <source>The mouse will move the camera, holding down the left button will move the camera in and sidways while the right button will rotate the camera.</source>
        <translation>O mouse move a câmera: com o botão esquerdo pressionado ela se aproxima, se afasta e vai para o lado; com o direito, ela gira.</translation>
    </message>
    <message>
        <source>Play Level</source>
        <translation>Jogar fase</translation>
    </message>
    <message>
        <source>New level</source>
        <translation>Nível novo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Add level...</source>
        <translation>Adicionar nível...</translation>
    </message>
    <message>
        <source>There is no folder for your own levels.</source>
        <translation>Não há pasta para os seus próprios níveis.</translation>
    </message>
    <message>
        <source>The level cannot be copied: %1</source>
        <translation>O nível não pode ser copiado: %1</translation>
    </message>
    <message>
        <source>Add level</source>
        <translation>Adicionar nível</translation>
    </message>
    <message>
        <source>Levels (*.txt)</source>
        <translation>Níveis (*.txt)</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Configurações...</translation>
    </message>
    <message>
        <source>This level cannot be added: %1</source>
        <translation>Este nível não pode ser adicionado: %1</translation>
    </message>
</context>
<context>
    <name>maker</name>
    <message>
        <source>Playing the level as it stands: Tab or Escape goes back to the maker</source>
        <translation>Jogando o nível como está: Tab ou Esc volta ao editor</translation>
    </message>
    <message>
        <source>The game does not load this file: %1</source>
        <translation>O jogo não carrega este arquivo: %1</translation>
    </message>
    <message>
        <source>Cursor x %1, z %2, height %3</source>
        <translation>Cursor x %1, z %2, altura %3</translation>
    </message>
    <message>
        <source>%1 of %2 blocks: the last one a level holds</source>
        <translation>%1 de %2 blocos: o último que um nível comporta</translation>
    </message>
    <message>
        <source>%1 of %2 blocks</source>
        <translation>%1 de %2 blocos</translation>
    </message>
    <message>
        <source>(not saved)</source>
        <translation>(não salvo)</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Nada para desfazer</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Nada para refazer</translation>
    </message>
    <message>
        <source>A level holds at most %1 blocks</source>
        <translation>Um nível comporta no máximo %1 blocos</translation>
    </message>
    <message>
        <source>The block types are 0 to 4</source>
        <translation>Os tipos de bloco vão de 0 a 4</translation>
    </message>
    <message>
        <source>No block can stand there</source>
        <translation>Nenhum bloco pode ficar ali</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Não salvo: %1</translation>
    </message>
    <message>
        <source>Saved, but the game does not load it: %1</source>
        <translation>Salvo, mas o jogo não o carrega: %1</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Salvo: %1</translation>
    </message>
    <message>
        <source>The level&apos;s hint, its first line:</source>
        <translation>A dica do nível, sua primeira linha:</translation>
    </message>
    <message>
        <source>The level has changes that are not saved. Leave without saving them?</source>
        <translation>O nível tem alterações não salvas. Sair sem salvá-las?</translation>
    </message>
    <message>
        <source>No blocks yet</source>
        <translation>Ainda sem blocos</translation>
    </message>
    <message>
        <source>Can be won in %1 moves</source>
        <translation>Pode ser vencido em %1 movimentos</translation>
    </message>
    <message>
        <source>Cannot be won</source>
        <translation>Não pode ser vencido</translation>
    </message>
    <message>
        <source>Undecided after %1 places</source>
        <translation>Indeciso após %1 posições</translation>
    </message>
    <message>
        <source>%1 trap places (red)</source>
        <translation>%1 posições armadilha (em vermelho)</translation>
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
        <translation>Sombra do Zeffik</translation>
    </message>
    <message>
        <source>Floor grid</source>
        <translation>Grade do chão</translation>
    </message>
    <message>
        <source>Jump marker</source>
        <translation>Marcador de pulo</translation>
    </message>
    <message>
        <source>View from behind</source>
        <translation>Vista por trás</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>Zeffik3D settings</source>
        <translation>Configurações do Zeffik3D</translation>
    </message>
    <message>
        <source>Each level starts with:</source>
        <translation>Cada fase começa com:</translation>
    </message>
    <message>
        <source>Keys: click a key, then press the new one. Pad buttons stay as they are.</source>
        <translation>Teclas: clique numa tecla e depois aperte a nova. Os botões do controle ficam como estão.</translation>
    </message>
    <message>
        <source>Press a key</source>
        <translation>Aperte uma tecla</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Restaurar padrões</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>That key cannot be chosen: press another.</source>
        <translation>Essa tecla não pode ser escolhida: aperte outra.</translation>
    </message>
    <message>
        <source>%1 is already the key for: %2</source>
        <translation>%1 já é a tecla de: %2</translation>
    </message>
    <message>
        <source>Music and sounds</source>
        <translation>Música e sons</translation>
    </message>
    <message>
        <source>Sounds only</source>
        <translation>Só sons</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Silêncio</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Efeitos</translation>
    </message>
    <message>
        <source>M plays</source>
        <translation>M toca</translation>
    </message>
</context>
<context>
    <name>solver</name>
    <message>
        <source>turning to eight headings</source>
        <translation>virar para oito direções</translation>
    </message>
    <message>
        <source>heading straight on</source>
        <translation>seguir em frente</translation>
    </message>
    <message>
        <source>walking</source>
        <translation>andar</translation>
    </message>
    <message>
        <source>stopping</source>
        <translation>parar</translation>
    </message>
    <message>
        <source>jumping</source>
        <translation>pular</translation>
    </message>
    <message>
        <source>jumping at most %1 times</source>
        <translation>pular no máximo %1 vezes</translation>
    </message>
    <message>
        <source>from the very edge too</source>
        <translation>também da beirada</translation>
    </message>
    <message>
        <source>but not from the last stretch before an edge</source>
        <translation>mas não do último trecho antes de uma beirada</translation>
    </message>
    <message>
        <source>no play of the kinds tried wins (%1)</source>
        <translation>nenhuma jogada dos tipos tentados vence (%1)</translation>
    </message>
</context>
</TS>
