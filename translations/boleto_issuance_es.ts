<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>TF_eDocImpressaoBoleto</name>
    <message>
        <source>Detalhe Nota Faturada</source>
        <translation>Detalle Nota Facturada</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Impressão</source>
        <translation>&amp;Impresión</translation>
    </message>
    <message>
        <source>Não há boletos a serem impressos!</source>
        <translation>¡No hay boletos para imprimir!</translation>
    </message>
    <message>
        <source>O título referente a nota </source>
        <translation>El título referente a la nota </translation>
    </message>
    <message>
        <source> não esta relacionado a nenhum banco!</source>
        <translation> no está relacionado con ningún banco!</translation>
    </message>
    <message>
        <source>Não existe Conta Corrente cadastrada no título e nenhuma conta default neste banco!</source>
        <translation>¡No existe Cuenta Corriente registrada en el título ni cuenta predeterminada en este banco!</translation>
    </message>
    <message>
        <source>Atenção! Não é permitido gerar Boleto de Títulos a Receber originados de Notas de Saída não autorizada!</source>
        <translation>¡Atención! No se permite generar Boleto de Títulos a Cobrar originados de Notas de Salida no autorizadas!</translation>
    </message>
    <message>
        <source>Código do cedente inválido: %1</source>
        <translation>Código del beneficiario inválido: %1</translation>
    </message>
</context>
<context>
    <name>TF_MensagemNossoNumero</name>
    <message>
        <source>Limite da Faixa de Nosso Número atingido ...</source>
        <translation>Límite del Rango de Nuestro Número alcanzado ...</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
    <message>
        <source>Observação: Caso não deseje visualizar esta mensagem até que se atualize </source>
        <translation>Observación: Si no desea ver este mensaje hasta que se actualice </translation>
    </message>
    <message>
        <source>a Faixa de números válidos, acesse o cadastro de Contas Correntes </source>
        <translation>el Rango de números válidos, acceda al registro de Cuentas Corrientes </translation>
    </message>
    <message>
        <source>e desmarque a opção de </source>
        <translation>y desmarque la opción </translation>
    </message>
    <message>
        <source>Exibir aviso de término da faixa</source>
        <translation>Mostrar aviso de fin del rango</translation>
    </message>
    <message>
        <source>A faixa de nosso-número </source>
        <translation>El rango de nuestro-número </translation>
    </message>
    <message>
        <source>A faixa de nosso-número atual </source>
        <translation>El rango de nuestro-número actual </translation>
    </message>
    <message>
        <source>acabou!</source>
        <translation>¡se agotó!</translation>
    </message>
    <message>
        <source>está acabando!!</source>
        <translation>¡¡se está agotando!!</translation>
    </message>
    <message>
        <source>da conta corrente </source>
        <translation>de la cuenta corriente </translation>
    </message>
    <message>
        <source> acabou!</source>
        <translation> ¡se agotó!</translation>
    </message>
    <message>
        <source> está acabando!!</source>
        <translation> ¡¡se está agotando!!</translation>
    </message>
    <message>
        <source>Nosso-Número: </source>
        <translation>Nuestro-Número: </translation>
    </message>
    <message>
        <source> Atual  -&gt; </source>
        <translation> Actual -&gt; </translation>
    </message>
    <message>
        <source> Limite -&gt; </source>
        <translation> Límite -&gt; </translation>
    </message>
    <message>
        <source>Entre em contato com o Banco </source>
        <translation>Póngase en contacto con el Banco </translation>
    </message>
    <message>
        <source>, para obter uma nova faixa.</source>
        <translation>, para obtener un nuevo rango.</translation>
    </message>
</context>
</TS>
