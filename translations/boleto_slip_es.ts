<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>BoletoSlip</name>
    <message>
        <source>O código PIX (copia e cola) do título não pode ser impresso: %1</source>
        <translation>El código PIX (copia y pega) del título no se puede imprimir: %1</translation>
    </message>
    <message>
        <source>contém caracteres inválidos.</source>
        <translation>contiene caracteres no válidos.</translation>
    </message>
    <message>
        <source>falta o campo CRC16 no final.</source>
        <translation>falta el campo CRC16 al final.</translation>
    </message>
    <message>
        <source>o CRC16 não confere.</source>
        <translation>el CRC16 no coincide.</translation>
    </message>
    <message>
        <source>Não foi possível desenhar o código: %1</source>
        <translation>No fue posible dibujar el código: %1</translation>
    </message>
    <message>
        <source>O código de barras deve ter 44 dígitos.</source>
        <translation>El código de barras debe tener 44 dígitos.</translation>
    </message>
    <message>
        <source>O nosso número do título está em branco.</source>
        <translation>El nosso número del título está en blanco.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o PDF do boleto.</source>
        <translation>No fue posible grabar el PDF del boleto.</translation>
    </message>
    <message>
        <source>Nenhum Boleto a Ser Impresso!</source>
        <translation>¡Ningún Boleto para Imprimir!</translation>
    </message>
    <message>
        <source>O documento %1 não tem data de vencimento.</source>
        <translation>El documento %1 no tiene fecha de vencimiento.</translation>
    </message>
    <message>
        <source>É necessário informar o caminho das imagens nos Parâmetros Financeiro!</source>
        <translation>¡Es necesario informar la ruta de las imágenes en los Parámetros Financieros!</translation>
    </message>
    <message>
        <source>Nosso Número em branco ou Inválido (</source>
        <translation>Nosso Número en blanco o no válido (</translation>
    </message>
</context>
</TS>
