<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CancelamentoTitulo</name>
    <message>
        <source>ATENÇÃO: É necessário informar o Tipo de Baixa de Cancelamento nos Parametros de Vendas, Abas Faturamento / Cancelamento Nota! Por favor, verifique!</source>
        <translation>WARNING: The Cancellation Write-off Type must be set in the Sales Parameters, tabs Billing / Invoice Cancellation. Please check!</translation>
    </message>
    <message>
        <source>ATENÇÃO: É necessário informar a Instrução de Cancelamento nos Parametros de Vendas, Abas Faturamento / Cancelamento Nota! Por favor, verifique!</source>
        <translation>WARNING: The Cancellation Instruction must be set in the Sales Parameters, tabs Billing / Invoice Cancellation. Please check!</translation>
    </message>
    <message>
        <source>ATENÇÃO: A instrução de cancelamento parametrizada dentro do Parâmetro de Vendas tem que ser do tipo Caracter.!</source>
        <translation>WARNING: The cancellation instruction set in the Sales Parameters must be of the Character type.</translation>
    </message>
    <message>
        <source>ATENÇÃO. O Titulo foi gerado boleto e enviado a banco. Não é possível cancelar uma Fatura com Titulo no Banco, </source>
        <translation>WARNING. A bank slip was issued for the title and it was sent to the bank. An invoice whose title is at the bank cannot be cancelled; </translation>
    </message>
    <message>
        <source>para efetuar o Cancelamento é necessário fazer a retirada desse titulo no banco e gerar uma instrução de Cancelamento no Cadastro do Titulo a Receber. Por Favor Verifique!</source>
        <translation>to cancel it, withdraw the title from the bank and create a Cancellation instruction in the Receivable Title register. Please check!</translation>
    </message>
    <message>
        <source>para efetuar o Cancelamento é necessário gerar uma remessa para banco com a instrução de cancelamento programa Arquivo de Remessa Bancária. Por Favor Verifique!</source>
        <translation>to cancel it, send the cancellation instruction to the bank in a remittance with the Bank Remittance File program. Please check!</translation>
    </message>
    <message>
        <source>O Titulo Convertido foi Gerado Boleto e o processo de Retirada do Titulo do Banco foi feito Corretamente. Deseja Cancelar a Fatura Por Completo?</source>
        <translation>A bank slip was issued for the Converted Title and the title was withdrawn from the bank correctly. Do you want to cancel the invoice completely?</translation>
    </message>
</context>
<context>
    <name>FaturaDetalheChecks</name>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! A Fatura já foi Fechada. Por favor verifique.</source>
        <translation>OPERATION NOT ALLOWED! The invoice has already been closed. Please check.</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! A Fatura está Cancelada. Por favor verifique.</source>
        <translation>OPERATION NOT ALLOWED! The invoice is cancelled. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO: A Fatura está com situação Aberta. É necessário Fechar a Fatura para posteriormente gerar o Boleto.</source>
        <translation>WARNING: The invoice is open. Close the invoice first to issue the bank slip.</translation>
    </message>
    <message>
        <source>ATENÇÃO: A Fatura não possui um Titulo Convertido, portanto não é possível gerar o Boleto.</source>
        <translation>WARNING: The invoice has no converted title, so no bank slip can be issued.</translation>
    </message>
    <message>
        <source>ATENÇÃO: O Titulo gerado não possui Espécie de Cobrança para Geração de Boleto ou que seja do tipo &quot;Cobrança Bancária&quot;.</source>
        <translation>WARNING: The title has no charge type that issues bank slips, that is, of the &quot;Bank Collection&quot; type.</translation>
    </message>
    <message>
        <source>ATENÇÃO: Não é possivel imprimir o boleto, porque essa Fatura está Cancelada e o título já liquidado.</source>
        <translation>WARNING: The bank slip cannot be printed because this invoice is cancelled and its title already settled.</translation>
    </message>
    <message>
        <source>Espécie de Cobrança inválida ou não cadastrada.</source>
        <translation>Invalid or unregistered charge type.</translation>
    </message>
    <message>
        <source>Conta Corrente Inválida ou não cadastrada!</source>
        <translation>Invalid or unregistered current account!</translation>
    </message>
</context>
<context>
    <name>FaturaListaChecks</name>
    <message>
        <source>Atenção! Informe o Tomador!</source>
        <translation>Attention! Enter the paying customer!</translation>
    </message>
    <message>
        <source>Atenção! Esse Tomador encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Attention! This paying customer is inactive in the system. Check the Entity register! </translation>
    </message>
    <message>
        <source>Instrução de fatura não parametrizada em:</source>
        <translation>Invoice instruction not set in:</translation>
    </message>
    <message>
        <source>Parametros de Vendas aba Frete aba CTE!</source>
        <translation>Sales Parameters, Freight tab, CTE tab!</translation>
    </message>
    <message>
        <source>Existem Documentos que compõe essa fatura.</source>
        <translation>There are documents in this invoice.</translation>
    </message>
    <message>
        <source>Exclua os documentos antes de excluir a Fatura!</source>
        <translation>Remove the documents before deleting the invoice!</translation>
    </message>
    <message>
        <source>A Fatura esta Fechada, por favor reabra para poder excluir.</source>
        <translation>The invoice is closed; please reopen it to delete it.</translation>
    </message>
    <message>
        <source>A Fatura existe titulo convertido, por favor reabra para poder excluir.</source>
        <translation>The invoice has a converted title; please reopen it to delete it.</translation>
    </message>
    <message>
        <source>Atenção! É necessário informar a Espécie de Cobrança. Por favor, verifique!</source>
        <translation>Attention! The charge type is required. Please check!</translation>
    </message>
    <message>
        <source>Atenção! É necessário informar a Conta Corrente. Por favor, verifique!</source>
        <translation>Attention! The current account is required. Please check!</translation>
    </message>
    <message>
        <source>Por favor selecione um Fatura para continuar!</source>
        <translation>Please select an invoice to continue!</translation>
    </message>
    <message>
        <source>Selecione pelo menos uma situação!</source>
        <translation>Select at least one status!</translation>
    </message>
    <message>
        <source>Período inicial e/ou final inválido !</source>
        <translation>Invalid start and/or end of the period!</translation>
    </message>
    <message>
        <source>Período inicial não pode ser maior que o final !</source>
        <translation>The start of the period cannot be after its end!</translation>
    </message>
</context>
<context>
    <name>FaturaTextos</name>
    <message>
        <source>Aberta</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Fechada</source>
        <translation>Closed</translation>
    </message>
    <message>
        <source>Cancelada</source>
        <translation>Cancelled</translation>
    </message>
</context>
<context>
    <name>TF_FaturaCTeDetalhe</name>
    <message>
        <source>Número Fatura</source>
        <translation>Invoice Number</translation>
    </message>
    <message>
        <source>Tomador</source>
        <translation>Paying Customer</translation>
    </message>
    <message>
        <source>Espécie Cobrança</source>
        <translation>Charge Type</translation>
    </message>
    <message>
        <source>Código da espécie de cobrança (F3 pesquisa)</source>
        <translation>Charge type code (F3 to search)</translation>
    </message>
    <message>
        <source>Pesquisa a espécie de cobrança</source>
        <translation>Search the charge type</translation>
    </message>
    <message>
        <source>Conta Corrente</source>
        <translation>Current Account</translation>
    </message>
    <message>
        <source>Número da conta corrente (F3 pesquisa)</source>
        <translation>Current account number (F3 to search)</translation>
    </message>
    <message>
        <source>Pesquisa a conta corrente</source>
        <translation>Search the current account</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation>Branch</translation>
    </message>
    <message>
        <source>Data Emissão</source>
        <translation>Issue Date</translation>
    </message>
    <message>
        <source>Data Vencimento</source>
        <translation>Due Date</translation>
    </message>
    <message>
        <source>Considera Quebra de Peso</source>
        <translation>Consider Weight Loss</translation>
    </message>
    <message>
        <source>Título Convertido</source>
        <translation>Converted Title</translation>
    </message>
    <message>
        <source>Chave Título</source>
        <translation>Title Key</translation>
    </message>
    <message>
        <source>Valor Título</source>
        <translation>Title Amount</translation>
    </message>
    <message>
        <source>Valor em Aberto</source>
        <translation>Open Amount</translation>
    </message>
    <message>
        <source>Inclui CT-e</source>
        <translation>Add CT-e</translation>
    </message>
    <message>
        <source>Exclui CT-e</source>
        <translation>Remove CT-e</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Fatura CT-e Detalhe</source>
        <translation>CT-e Invoice Detail</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Reabrir</source>
        <translation>&amp;Reopen</translation>
    </message>
    <message>
        <source>Fecha ou reabre a fatura</source>
        <translation>Closes or reopens the invoice</translation>
    </message>
    <message>
        <source>&amp;Boleto</source>
        <translation>&amp;Bank Slip</translation>
    </message>
    <message>
        <source>Emite o boleto do título convertido</source>
        <translation>Issues the bank slip of the converted title</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>Mod.</source>
        <translation>Mod.</translation>
    </message>
    <message>
        <source>Esp.</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Emitente</source>
        <translation>Issuer</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Issued</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Quebra</source>
        <translation>Loss</translation>
    </message>
    <message>
        <source>Ganho</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Automática</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Deseja excluir o CT-e dessa Fatura?</source>
        <translation>Remove the CT-e from this invoice?</translation>
    </message>
    <message>
        <source>Erro em excluir CT-e: </source>
        <translation>Error removing the CT-e: </translation>
    </message>
    <message>
        <source>Operação Realizada com sucesso!</source>
        <translation>Operation completed successfully!</translation>
    </message>
    <message>
        <source>Deseja realmente Fechar a Fatura?</source>
        <translation>Do you really want to close the invoice?</translation>
    </message>
    <message>
        <source>Deseja realmente Reabrir a Fatura?</source>
        <translation>Do you really want to reopen the invoice?</translation>
    </message>
    <message>
        <source>A emissão de boletos não está disponível nesta instalação.</source>
        <translation>Boleto issuance is not available in this installation.</translation>
    </message>
</context>
<context>
    <name>TF_FaturaCTeDetalheCTe</name>
    <message>
        <source>Tomador</source>
        <translation>Paying Customer</translation>
    </message>
    <message>
        <source>Número CTe</source>
        <translation>CT-e Number</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Periodo Emissão</source>
        <translation>Issue Period</translation>
    </message>
    <message>
        <source>a</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Clear All</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invert Selection</translation>
    </message>
    <message>
        <source>Detalhes Fatura Selecionar CTe</source>
        <translation>Invoice Details - Select CT-e</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>Localiza os documentos</source>
        <translation>Finds the documents</translation>
    </message>
    <message>
        <source>Modelo</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Viagem</source>
        <translation>Trip</translation>
    </message>
    <message>
        <source>Ticket</source>
        <translation>Ticket</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Issued</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Taxa</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Quebra</source>
        <translation>Loss</translation>
    </message>
    <message>
        <source>Seguro</source>
        <translation>Insurance</translation>
    </message>
    <message>
        <source>Valor Bruto</source>
        <translation>Gross Amount</translation>
    </message>
    <message>
        <source>Valor Líquido</source>
        <translation>Net Amount</translation>
    </message>
    <message>
        <source>CTe</source>
        <translation>CT-e</translation>
    </message>
    <message>
        <source>CTe Complementar</source>
        <translation>Complementary CT-e</translation>
    </message>
    <message>
        <source>&lt;TODOS&gt;</source>
        <translation>&lt;ALL&gt;</translation>
    </message>
    <message>
        <source>Não foi possivél localizar documento(s) no periodo informado!</source>
        <translation>No document could be found in the period given!</translation>
    </message>
    <message>
        <source>Não foi possivél Localizar Documento(s)</source>
        <translation>No document could be found</translation>
    </message>
    <message>
        <source>Nenhum CT-e marcado. Marque os documentos a incluir na fatura.</source>
        <translation>No CT-e is marked. Mark the documents to add to the invoice.</translation>
    </message>
</context>
<context>
    <name>TF_Fatura_CTe</name>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Tomador</source>
        <translation>Paying Customer</translation>
    </message>
    <message>
        <source>Código do tomador (F3 pesquisa)</source>
        <translation>Paying customer code (F3 to search)</translation>
    </message>
    <message>
        <source>Pesquisa o tomador</source>
        <translation>Search the paying customer</translation>
    </message>
    <message>
        <source>Abertas</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Fechadas</source>
        <translation>Closed</translation>
    </message>
    <message>
        <source>Canceladas</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>Periodo Emissão</source>
        <translation>Issue Period</translation>
    </message>
    <message>
        <source>a</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Clear All</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invert Selection</translation>
    </message>
    <message>
        <source>Fatura CTe</source>
        <translation>CT-e Invoice</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Fatura</source>
        <translation>Invoice</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Due</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Issued</translation>
    </message>
    <message>
        <source>Criação</source>
        <translation>Created</translation>
    </message>
    <message>
        <source>Usuario Criação</source>
        <translation>Created By</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Data Cancelamento</source>
        <translation>Cancellation Date</translation>
    </message>
    <message>
        <source>Motivo Cancelamento</source>
        <translation>Cancellation Reason</translation>
    </message>
    <message>
        <source>Marcada</source>
        <translation>Ticked</translation>
    </message>
    <message>
        <source>Código da Situação</source>
        <translation>Status Code</translation>
    </message>
    <message>
        <source>Código do Tomador</source>
        <translation>Paying Customer Code</translation>
    </message>
    <message>
        <source>Conta Corrente</source>
        <translation>Current Account</translation>
    </message>
    <message>
        <source>Instrução de Cobrança</source>
        <translation>Billing Instruction</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>Título Convertido</source>
        <translation>Converted Title</translation>
    </message>
    <message>
        <source>Espécie Cobrança</source>
        <translation>Charge Type</translation>
    </message>
    <message>
        <source>Chave da Conta Corrente</source>
        <translation>Current Account Key</translation>
    </message>
    <message>
        <source>Considera Quebra de Peso</source>
        <translation>Deduct Weight Loss</translation>
    </message>
    <message>
        <source>A impressão de faturas não está disponível nesta instalação.</source>
        <translation>Invoice printing is not available in this installation.</translation>
    </message>
</context>
<context>
    <name>Pesquisa</name>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <source>CNPJ</source>
        <translation>CNPJ</translation>
    </message>
    <message>
        <source>Fantasia</source>
        <translation>Trade Name</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Número Conta</source>
        <translation>Account Number</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation>Branch</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
</context>
<context>
    <name>TF_Fatura_Cte_Impressao</name>
    <message>
        <source>Impressão Fatura CTe</source>
        <translation>CT-e Invoice Print</translation>
    </message>
    <message>
        <source>Peso Origem</source>
        <translation>Origin Weight</translation>
    </message>
    <message>
        <source>Peso Destino</source>
        <translation>Destination Weight</translation>
    </message>
    <message>
        <source>Quebra</source>
        <translation>Weight Loss</translation>
    </message>
    <message>
        <source>Seguro</source>
        <translation>Insurance</translation>
    </message>
    <message>
        <source>Valor ICMS</source>
        <translation>ICMS Amount</translation>
    </message>
    <message>
        <source>Nenhuma das faturas selecionadas tem documentos para imprimir.</source>
        <translation>None of the selected invoices has documents to print.</translation>
    </message>
</context>
</TS>
