<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ValidacaoHomologacaoBoleto</name>
    <message>
        <source>ATENÇÃO! Conta Corrente em Homologação!</source>
        <translation>¡ATENCIÓN! ¡Cuenta corriente en homologación!</translation>
    </message>
    <message>
        <source>.:: Advertência ::.</source>
        <translation>.:: Advertencia ::.</translation>
    </message>
    <message>
        <source>Houve Alteração na quantidade de registro que compõem a chave de homologação!</source>
        <translation>¡Hubo una alteración en la cantidad de registros que componen la clave de homologación!</translation>
    </message>
    <message>
        <source>.:: Erro ::.</source>
        <translation>.:: Error ::.</translation>
    </message>
    <message>
        <source>Chave inválida! Não é possível gerar o boleto porque a parametrização homologada foi alterada!</source>
        <translation>¡Clave inválida! No es posible generar el boleto porque la parametrización homologada fue alterada.</translation>
    </message>
</context>
<context>
    <name>TF_Rel_DivergenciaHomologacao</name>
    <message>
        <source>Divergências Homologação Boleto</source>
        <translation>Divergencias de homologación del boleto</translation>
    </message>
</context>
</TS>
