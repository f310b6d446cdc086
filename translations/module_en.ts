<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ModuleLifetime</name>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>The server's date/time is very different from the local computer's.</translation>
    </message>
</context>
<context>
    <name>Rotinas</name>
    <message>
        <source>Identificador inválido: %1</source>
        <translation>Invalid identifier: %1</translation>
    </message>
    <message>
        <source>Condição inválida: %1</source>
        <translation>Invalid condition: %1</translation>
    </message>
    <message>
        <source>Sequence %1 não existe!</source>
        <translation>Sequence %1 does not exist!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Não está homologada a impressão de boleto para a conta %1, espécie de cobrança %2 #VERSAO_SISTEMA e não será possível a emissão do boleto, por favor, contacte o administrador do sistema!</source>
        <translation>ATTENTION: Boleto printing is not approved for account %1, charge type %2 #VERSAO_SISTEMA and the boleto cannot be issued; please contact the system administrator!</translation>
    </message>
    <message>
        <source>.:: Advertência ::.</source>
        <translation>.:: Warning ::.</translation>
    </message>
    <message>
        <source>A chave de embaralhamento da configuração (korva.config_korva) não está definida.</source>
        <translation>The scrambling key of the configuration (korva.config_korva) is not set.</translation>
    </message>
    <message>
        <source>Não foi possível criar a pasta %1.</source>
        <translation>The folder %1 could not be created.</translation>
    </message>
    <message>
        <source>A pasta %1 não pertence ao usuário.</source>
        <translation>The folder %1 does not belong to the user.</translation>
    </message>
    <message>
        <source>Não foi possível proteger a pasta %1.</source>
        <translation>The folder %1 could not be protected.</translation>
    </message>
    <message>
        <source>Nome de arquivo inválido: %1.</source>
        <translation>Invalid file name: %1.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1.</source>
        <translation>The file %1 could not be written.</translation>
    </message>
    <message>
        <source>Não foi possível unir os arquivos PDF: %1</source>
        <translation>The PDF files could not be merged: %1</translation>
    </message>
</context>
<context>
    <name>TDataModule_Library</name>
    <message>
        <source>A conexão recebida do sistema principal não está aberta.</source>
        <translation>The connection received from the main system is not open.</translation>
    </message>
    <message>
        <source>Não foi possível conectar ao banco de dados: %1</source>
        <translation>Could not connect to the database: %1</translation>
    </message>
</context>
<context>
    <name>TF_Erro</name>
    <message>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Copiar informações técnicas</source>
        <translation>Copy technical information</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <source>Inconsistências Contábeis</source>
        <translation>Accounting Inconsistencies</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Print the report</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Accounting Inconsistencies</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <source>Período:</source>
        <translation>Period:</translation>
    </message>
    <message>
        <source>Korva - Sistemas Corporativos - RB</source>
        <translation>Korva - Sistemas Corporativos - RB</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Page:</translation>
    </message>
</context>
</TS>
