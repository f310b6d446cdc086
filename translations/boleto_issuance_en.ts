<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>TF_eDocImpressaoBoleto</name>
    <message>
        <source>Detalhe Nota Faturada</source>
        <translation>Billed Invoice Detail</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Impressão</source>
        <translation>&amp;Printing</translation>
    </message>
    <message>
        <source>Não há boletos a serem impressos!</source>
        <translation>There are no bank slips to print!</translation>
    </message>
    <message>
        <source>O título referente a nota </source>
        <translation>The title of invoice </translation>
    </message>
    <message>
        <source> não esta relacionado a nenhum banco!</source>
        <translation> is not related to any bank!</translation>
    </message>
    <message>
        <source>Não existe Conta Corrente cadastrada no título e nenhuma conta default neste banco!</source>
        <translation>There is no current account on the title and no default account for this bank!</translation>
    </message>
    <message>
        <source>Atenção! Não é permitido gerar Boleto de Títulos a Receber originados de Notas de Saída não autorizada!</source>
        <translation>Attention! Bank slips cannot be generated for receivables from unauthorised output invoices!</translation>
    </message>
    <message>
        <source>Código do cedente inválido: %1</source>
        <translation>Invalid beneficiary code: %1</translation>
    </message>
</context>
<context>
    <name>TF_MensagemNossoNumero</name>
    <message>
        <source>Limite da Faixa de Nosso Número atingido ...</source>
        <translation>Nosso Número Range Limit Reached ...</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
    <message>
        <source>Observação: Caso não deseje visualizar esta mensagem até que se atualize </source>
        <translation>Note: If you do not want to see this message until </translation>
    </message>
    <message>
        <source>a Faixa de números válidos, acesse o cadastro de Contas Correntes </source>
        <translation>the range of valid numbers is updated, open the Current Accounts register </translation>
    </message>
    <message>
        <source>e desmarque a opção de </source>
        <translation>and clear the option </translation>
    </message>
    <message>
        <source>Exibir aviso de término da faixa</source>
        <translation>Show end-of-range warning</translation>
    </message>
    <message>
        <source>A faixa de nosso-número </source>
        <translation>The nosso-número range </translation>
    </message>
    <message>
        <source>A faixa de nosso-número atual </source>
        <translation>The current nosso-número range </translation>
    </message>
    <message>
        <source>acabou!</source>
        <translation>has run out!</translation>
    </message>
    <message>
        <source>está acabando!!</source>
        <translation>is running out!!</translation>
    </message>
    <message>
        <source>da conta corrente </source>
        <translation>of current account </translation>
    </message>
    <message>
        <source> acabou!</source>
        <translation> has run out!</translation>
    </message>
    <message>
        <source> está acabando!!</source>
        <translation> is running out!!</translation>
    </message>
    <message>
        <source>Nosso-Número: </source>
        <translation>Nosso-Número: </translation>
    </message>
    <message>
        <source> Atual  -&gt; </source>
        <translation> Current -&gt; </translation>
    </message>
    <message>
        <source> Limite -&gt; </source>
        <translation> Limit   -&gt; </translation>
    </message>
    <message>
        <source>Entre em contato com o Banco </source>
        <translation>Contact the bank </translation>
    </message>
    <message>
        <source>, para obter uma nova faixa.</source>
        <translation> to obtain a new range.</translation>
    </message>
</context>
</TS>
