<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>BoletoSlip</name>
    <message>
        <source>O código PIX (copia e cola) do título não pode ser impresso: %1</source>
        <translation>The title's PIX code (copy and paste) cannot be printed: %1</translation>
    </message>
    <message>
        <source>contém caracteres inválidos.</source>
        <translation>it contains invalid characters.</translation>
    </message>
    <message>
        <source>falta o campo CRC16 no final.</source>
        <translation>the CRC16 field at the end is missing.</translation>
    </message>
    <message>
        <source>o CRC16 não confere.</source>
        <translation>the CRC16 does not match.</translation>
    </message>
    <message>
        <source>Não foi possível desenhar o código: %1</source>
        <translation>The code could not be drawn: %1</translation>
    </message>
    <message>
        <source>O código de barras deve ter 44 dígitos.</source>
        <translation>The barcode must have 44 digits.</translation>
    </message>
    <message>
        <source>O nosso número do título está em branco.</source>
        <translation>The title's nosso número is blank.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o PDF do boleto.</source>
        <translation>The boleto PDF could not be written.</translation>
    </message>
    <message>
        <source>Nenhum Boleto a Ser Impresso!</source>
        <translation>No Boleto to Print!</translation>
    </message>
    <message>
        <source>O documento %1 não tem data de vencimento.</source>
        <translation>Document %1 has no due date.</translation>
    </message>
    <message>
        <source>É necessário informar o caminho das imagens nos Parâmetros Financeiro!</source>
        <translation>The image folder must be given in the Finance Parameters!</translation>
    </message>
    <message>
        <source>Nosso Número em branco ou Inválido (</source>
        <translation>Blank or invalid Nosso Número (</translation>
    </message>
</context>
</TS>
