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
        <source>The view: written camera, following Zeffik, from behind him</source>
        <translation>Visão: fixa, seguindo, por trás</translation>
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
</context>
</TS>
