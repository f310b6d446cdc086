<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>TF_Notify</name>
    <message>
        <source>Notificação</source>
        <translation>Notification</translation>
    </message>
    <message>
        <source>Erro ao gerar Notificação. Erro: </source>
        <translation>Error creating the notification. Error: </translation>
    </message>
    <message>
        <source>Erro ao gerar Anexo Notificação. Erro: </source>
        <translation>Error creating the notification attachment. Error: </translation>
    </message>
    <message>
        <source>ATENÇÃO! Esta empresa não está com parâmetros de Notificação configurados.</source>
        <translation>ATTENTION! This company has no notification parameters set up.</translation>
    </message>
</context>
</TS>
