<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ValidacaoHomologacaoBoleto</name>
    <message>
        <source>ATENÇÃO! Conta Corrente em Homologação!</source>
        <translation>ATTENTION! Current account under homologation!</translation>
    </message>
    <message>
        <source>.:: Advertência ::.</source>
        <translation>.:: Warning ::.</translation>
    </message>
    <message>
        <source>Houve Alteração na quantidade de registro que compõem a chave de homologação!</source>
        <translation>The number of fields that make up the homologation key has changed!</translation>
    </message>
    <message>
        <source>.:: Erro ::.</source>
        <translation>.:: Error ::.</translation>
    </message>
    <message>
        <source>Chave inválida! Não é possível gerar o boleto porque a parametrização homologada foi alterada!</source>
        <translation>Invalid key! The bank slip cannot be generated because the homologated set-up has been changed!</translation>
    </message>
</context>
<context>
    <name>TF_Rel_DivergenciaHomologacao</name>
    <message>
        <source>Divergências Homologação Boleto</source>
        <translation>Bank slip homologation divergences</translation>
    </message>
</context>
</TS>
