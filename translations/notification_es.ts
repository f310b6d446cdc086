<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>TF_Notify</name>
    <message>
        <source>Notificação</source>
        <translation>Notificación</translation>
    </message>
    <message>
        <source>Erro ao gerar Notificação. Erro: </source>
        <translation>Error al generar la Notificación. Error: </translation>
    </message>
    <message>
        <source>Erro ao gerar Anexo Notificação. Erro: </source>
        <translation>Error al generar el Adjunto de la Notificación. Error: </translation>
    </message>
    <message>
        <source>ATENÇÃO! Esta empresa não está com parâmetros de Notificação configurados.</source>
        <translation>¡ATENCIÓN! Esta empresa no tiene configurados los parámetros de Notificación.</translation>
    </message>
</context>
</TS>
