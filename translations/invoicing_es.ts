<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>CancelamentoTitulo</name>
    <message>
        <source>ATENÇÃO: É necessário informar o Tipo de Baixa de Cancelamento nos Parametros de Vendas, Abas Faturamento / Cancelamento Nota! Por favor, verifique!</source>
        <translation>ATENCIÓN: Es necesario informar el Tipo de Baja de Cancelación en los Parámetros de Ventas, pestañas Facturación / Cancelación de Nota. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>ATENÇÃO: É necessário informar a Instrução de Cancelamento nos Parametros de Vendas, Abas Faturamento / Cancelamento Nota! Por favor, verifique!</source>
        <translation>ATENCIÓN: Es necesario informar la Instrucción de Cancelación en los Parámetros de Ventas, pestañas Facturación / Cancelación de Nota. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>ATENÇÃO: A instrução de cancelamento parametrizada dentro do Parâmetro de Vendas tem que ser do tipo Caracter.!</source>
        <translation>ATENCIÓN: La instrucción de cancelación configurada en los Parámetros de Ventas debe ser del tipo Carácter.</translation>
    </message>
    <message>
        <source>ATENÇÃO. O Titulo foi gerado boleto e enviado a banco. Não é possível cancelar uma Fatura com Titulo no Banco, </source>
        <translation>ATENCIÓN. Se emitió boleto para el título y fue enviado al banco. No es posible cancelar una Factura con el Título en el Banco; </translation>
    </message>
    <message>
        <source>para efetuar o Cancelamento é necessário fazer a retirada desse titulo no banco e gerar uma instrução de Cancelamento no Cadastro do Titulo a Receber. Por Favor Verifique!</source>
        <translation>para cancelarla es necesario retirar ese título del banco y generar una instrucción de Cancelación en el Registro del Título a Cobrar. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>para efetuar o Cancelamento é necessário gerar uma remessa para banco com a instrução de cancelamento programa Arquivo de Remessa Bancária. Por Favor Verifique!</source>
        <translation>para cancelarla es necesario generar una remesa al banco con la instrucción de cancelación en el programa Archivo de Remesa Bancaria. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>O Titulo Convertido foi Gerado Boleto e o processo de Retirada do Titulo do Banco foi feito Corretamente. Deseja Cancelar a Fatura Por Completo?</source>
        <translation>Se emitió boleto para el Título Convertido y el proceso de Retiro del Título del Banco se realizó correctamente. ¿Desea Cancelar la Factura por Completo?</translation>
    </message>
</context>
<context>
    <name>FaturaDetalheChecks</name>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! A Fatura já foi Fechada. Por favor verifique.</source>
        <translation>¡OPERACIÓN NO PERMITIDA! La Factura ya fue Cerrada. Por favor, verifique.</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! A Fatura está Cancelada. Por favor verifique.</source>
        <translation>¡OPERACIÓN NO PERMITIDA! La Factura está Cancelada. Por favor, verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO: A Fatura está com situação Aberta. É necessário Fechar a Fatura para posteriormente gerar o Boleto.</source>
        <translation>ATENCIÓN: La Factura está Abierta. Es necesario Cerrar la Factura para luego emitir el Boleto.</translation>
    </message>
    <message>
        <source>ATENÇÃO: A Fatura não possui um Titulo Convertido, portanto não é possível gerar o Boleto.</source>
        <translation>ATENCIÓN: La Factura no tiene un Título Convertido, por lo tanto no es posible emitir el Boleto.</translation>
    </message>
    <message>
        <source>ATENÇÃO: O Titulo gerado não possui Espécie de Cobrança para Geração de Boleto ou que seja do tipo &quot;Cobrança Bancária&quot;.</source>
        <translation>ATENCIÓN: El Título generado no tiene una Especie de Cobranza que emita Boleto o que sea del tipo &quot;Cobranza Bancaria&quot;.</translation>
    </message>
    <message>
        <source>ATENÇÃO: Não é possivel imprimir o boleto, porque essa Fatura está Cancelada e o título já liquidado.</source>
        <translation>ATENCIÓN: No es posible imprimir el boleto porque esta Factura está Cancelada y el título ya fue liquidado.</translation>
    </message>
    <message>
        <source>Espécie de Cobrança inválida ou não cadastrada.</source>
        <translation>Especie de Cobranza inválida o no registrada.</translation>
    </message>
    <message>
        <source>Conta Corrente Inválida ou não cadastrada!</source>
        <translation>¡Cuenta Corriente inválida o no registrada!</translation>
    </message>
</context>
<context>
    <name>FaturaListaChecks</name>
    <message>
        <source>Atenção! Informe o Tomador!</source>
        <translation>¡Atención! ¡Informe el Tomador!</translation>
    </message>
    <message>
        <source>Atenção! Esse Tomador encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Este Tomador está inactivo en el Sistema. ¡Verifique el Registro de Entidades! </translation>
    </message>
    <message>
        <source>Instrução de fatura não parametrizada em:</source>
        <translation>Instrucción de factura no configurada en:</translation>
    </message>
    <message>
        <source>Parametros de Vendas aba Frete aba CTE!</source>
        <translation>¡Parámetros de Ventas, pestaña Flete, pestaña CTE!</translation>
    </message>
    <message>
        <source>Existem Documentos que compõe essa fatura.</source>
        <translation>Existen Documentos que componen esta factura.</translation>
    </message>
    <message>
        <source>Exclua os documentos antes de excluir a Fatura!</source>
        <translation>¡Elimine los documentos antes de eliminar la Factura!</translation>
    </message>
    <message>
        <source>A Fatura esta Fechada, por favor reabra para poder excluir.</source>
        <translation>La Factura está Cerrada, por favor reábrala para poder eliminarla.</translation>
    </message>
    <message>
        <source>A Fatura existe titulo convertido, por favor reabra para poder excluir.</source>
        <translation>La Factura tiene título convertido, por favor reábrala para poder eliminarla.</translation>
    </message>
    <message>
        <source>Atenção! É necessário informar a Espécie de Cobrança. Por favor, verifique!</source>
        <translation>¡Atención! Es necesario informar la Especie de Cobranza. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Atenção! É necessário informar a Conta Corrente. Por favor, verifique!</source>
        <translation>¡Atención! Es necesario informar la Cuenta Corriente. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Por favor selecione um Fatura para continuar!</source>
        <translation>¡Por favor, seleccione una Factura para continuar!</translation>
    </message>
    <message>
        <source>Selecione pelo menos uma situação!</source>
        <translation>¡Seleccione por lo menos una situación!</translation>
    </message>
    <message>
        <source>Período inicial e/ou final inválido !</source>
        <translation>¡Período inicial y/o final inválido!</translation>
    </message>
    <message>
        <source>Período inicial não pode ser maior que o final !</source>
        <translation>¡El período inicial no puede ser mayor que el final!</translation>
    </message>
</context>
<context>
    <name>FaturaTextos</name>
    <message>
        <source>Aberta</source>
        <translation>Abierta</translation>
    </message>
    <message>
        <source>Fechada</source>
        <translation>Cerrada</translation>
    </message>
    <message>
        <source>Cancelada</source>
        <translation>Cancelada</translation>
    </message>
</context>
<context>
    <name>TF_FaturaCTeDetalhe</name>
    <message>
        <source>Número Fatura</source>
        <translation>Número Factura</translation>
    </message>
    <message>
        <source>Tomador</source>
        <translation>Tomador</translation>
    </message>
    <message>
        <source>Espécie Cobrança</source>
        <translation>Especie Cobranza</translation>
    </message>
    <message>
        <source>Código da espécie de cobrança (F3 pesquisa)</source>
        <translation>Código de la especie de cobranza (F3 busca)</translation>
    </message>
    <message>
        <source>Pesquisa a espécie de cobrança</source>
        <translation>Busca la especie de cobranza</translation>
    </message>
    <message>
        <source>Conta Corrente</source>
        <translation>Cuenta Corriente</translation>
    </message>
    <message>
        <source>Número da conta corrente (F3 pesquisa)</source>
        <translation>Número de la cuenta corriente (F3 busca)</translation>
    </message>
    <message>
        <source>Pesquisa a conta corrente</source>
        <translation>Busca la cuenta corriente</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation>Agencia</translation>
    </message>
    <message>
        <source>Data Emissão</source>
        <translation>Fecha Emisión</translation>
    </message>
    <message>
        <source>Data Vencimento</source>
        <translation>Fecha Vencimiento</translation>
    </message>
    <message>
        <source>Considera Quebra de Peso</source>
        <translation>Considera Merma de Peso</translation>
    </message>
    <message>
        <source>Título Convertido</source>
        <translation>Título Convertido</translation>
    </message>
    <message>
        <source>Chave Título</source>
        <translation>Clave Título</translation>
    </message>
    <message>
        <source>Valor Título</source>
        <translation>Valor Título</translation>
    </message>
    <message>
        <source>Valor em Aberto</source>
        <translation>Valor Pendiente</translation>
    </message>
    <message>
        <source>Inclui CT-e</source>
        <translation>Incluye CT-e</translation>
    </message>
    <message>
        <source>Exclui CT-e</source>
        <translation>Elimina CT-e</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>Fatura CT-e Detalhe</source>
        <translation>Factura CT-e Detalle</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Reabrir</source>
        <translation>&amp;Reabrir</translation>
    </message>
    <message>
        <source>Fecha ou reabre a fatura</source>
        <translation>Cierra o reabre la factura</translation>
    </message>
    <message>
        <source>&amp;Boleto</source>
        <translation>&amp;Boleto</translation>
    </message>
    <message>
        <source>Emite o boleto do título convertido</source>
        <translation>Emite el boleto del título convertido</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Mod.</source>
        <translation>Mod.</translation>
    </message>
    <message>
        <source>Esp.</source>
        <translation>Esp.</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Emitente</source>
        <translation>Emisor</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Emisión</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Quebra</source>
        <translation>Merma</translation>
    </message>
    <message>
        <source>Ganho</source>
        <translation>Ganancia</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Automática</source>
        <translation>Automática</translation>
    </message>
    <message>
        <source>Deseja excluir o CT-e dessa Fatura?</source>
        <translation>¿Desea eliminar el CT-e de esta Factura?</translation>
    </message>
    <message>
        <source>Erro em excluir CT-e: </source>
        <translation>Error al eliminar el CT-e: </translation>
    </message>
    <message>
        <source>Operação Realizada com sucesso!</source>
        <translation>¡Operación realizada con éxito!</translation>
    </message>
    <message>
        <source>Deseja realmente Fechar a Fatura?</source>
        <translation>¿Desea realmente Cerrar la Factura?</translation>
    </message>
    <message>
        <source>Deseja realmente Reabrir a Fatura?</source>
        <translation>¿Desea realmente Reabrir la Factura?</translation>
    </message>
    <message>
        <source>A emissão de boletos não está disponível nesta instalação.</source>
        <translation>La emisión de boletos no está disponible en esta instalación.</translation>
    </message>
</context>
<context>
    <name>TF_FaturaCTeDetalheCTe</name>
    <message>
        <source>Tomador</source>
        <translation>Tomador</translation>
    </message>
    <message>
        <source>Número CTe</source>
        <translation>Número CTe</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Periodo Emissão</source>
        <translation>Período Emisión</translation>
    </message>
    <message>
        <source>a</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Seleccionar Todos</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar Todos</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invertir Selección</translation>
    </message>
    <message>
        <source>Detalhes Fatura Selecionar CTe</source>
        <translation>Detalles Factura Seleccionar CTe</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <source>Localiza os documentos</source>
        <translation>Localiza los documentos</translation>
    </message>
    <message>
        <source>Modelo</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Viagem</source>
        <translation>Viaje</translation>
    </message>
    <message>
        <source>Ticket</source>
        <translation>Ticket</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Emisión</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Taxa</source>
        <translation>Tarifa</translation>
    </message>
    <message>
        <source>Quebra</source>
        <translation>Merma</translation>
    </message>
    <message>
        <source>Seguro</source>
        <translation>Seguro</translation>
    </message>
    <message>
        <source>Valor Bruto</source>
        <translation>Valor Bruto</translation>
    </message>
    <message>
        <source>Valor Líquido</source>
        <translation>Valor Neto</translation>
    </message>
    <message>
        <source>CTe</source>
        <translation>CTe</translation>
    </message>
    <message>
        <source>CTe Complementar</source>
        <translation>CTe Complementario</translation>
    </message>
    <message>
        <source>&lt;TODOS&gt;</source>
        <translation>&lt;TODOS&gt;</translation>
    </message>
    <message>
        <source>Não foi possivél localizar documento(s) no periodo informado!</source>
        <translation>¡No fue posible localizar documento(s) en el período informado!</translation>
    </message>
    <message>
        <source>Não foi possivél Localizar Documento(s)</source>
        <translation>No fue posible localizar documento(s)</translation>
    </message>
    <message>
        <source>Nenhum CT-e marcado. Marque os documentos a incluir na fatura.</source>
        <translation>Ningún CT-e marcado. Marque los documentos a incluir en la factura.</translation>
    </message>
</context>
<context>
    <name>TF_Fatura_CTe</name>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Tomador</source>
        <translation>Tomador</translation>
    </message>
    <message>
        <source>Código do tomador (F3 pesquisa)</source>
        <translation>Código del tomador (F3 busca)</translation>
    </message>
    <message>
        <source>Pesquisa o tomador</source>
        <translation>Busca el tomador</translation>
    </message>
    <message>
        <source>Abertas</source>
        <translation>Abiertas</translation>
    </message>
    <message>
        <source>Fechadas</source>
        <translation>Cerradas</translation>
    </message>
    <message>
        <source>Canceladas</source>
        <translation>Canceladas</translation>
    </message>
    <message>
        <source>Periodo Emissão</source>
        <translation>Período Emisión</translation>
    </message>
    <message>
        <source>a</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Seleccionar Todos</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar Todos</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invertir Selección</translation>
    </message>
    <message>
        <source>Fatura CTe</source>
        <translation>Factura CTe</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Fatura</source>
        <translation>Factura</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Emisión</translation>
    </message>
    <message>
        <source>Criação</source>
        <translation>Creación</translation>
    </message>
    <message>
        <source>Usuario Criação</source>
        <translation>Usuario Creación</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>Data Cancelamento</source>
        <translation>Fecha Cancelación</translation>
    </message>
    <message>
        <source>Motivo Cancelamento</source>
        <translation>Motivo Cancelación</translation>
    </message>
    <message>
        <source>Marcada</source>
        <translation>Marcada</translation>
    </message>
    <message>
        <source>Código da Situação</source>
        <translation>Código de la Situación</translation>
    </message>
    <message>
        <source>Código do Tomador</source>
        <translation>Código del Tomador</translation>
    </message>
    <message>
        <source>Conta Corrente</source>
        <translation>Cuenta Corriente</translation>
    </message>
    <message>
        <source>Instrução de Cobrança</source>
        <translation>Instrucción de Cobranza</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>Título Convertido</source>
        <translation>Título Convertido</translation>
    </message>
    <message>
        <source>Espécie Cobrança</source>
        <translation>Especie de Cobranza</translation>
    </message>
    <message>
        <source>Chave da Conta Corrente</source>
        <translation>Clave de la Cuenta Corriente</translation>
    </message>
    <message>
        <source>Considera Quebra de Peso</source>
        <translation>Considera Merma de Peso</translation>
    </message>
    <message>
        <source>A impressão de faturas não está disponível nesta instalação.</source>
        <translation>La impresión de facturas no está disponible en esta instalación.</translation>
    </message>
</context>
<context>
    <name>Pesquisa</name>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Razón Social</translation>
    </message>
    <message>
        <source>CNPJ</source>
        <translation>CNPJ</translation>
    </message>
    <message>
        <source>Fantasia</source>
        <translation>Nombre Comercial</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Número Conta</source>
        <translation>Número de Cuenta</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation>Agencia</translation>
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
        <translation>Impresión Factura CTe</translation>
    </message>
    <message>
        <source>Peso Origem</source>
        <translation>Peso Origen</translation>
    </message>
    <message>
        <source>Peso Destino</source>
        <translation>Peso Destino</translation>
    </message>
    <message>
        <source>Quebra</source>
        <translation>Merma</translation>
    </message>
    <message>
        <source>Seguro</source>
        <translation>Seguro</translation>
    </message>
    <message>
        <source>Valor ICMS</source>
        <translation>Valor ICMS</translation>
    </message>
    <message>
        <source>Nenhuma das faturas selecionadas tem documentos para imprimir.</source>
        <translation>Ninguna de las facturas seleccionadas tiene documentos para imprimir.</translation>
    </message>
</context>
</TS>
