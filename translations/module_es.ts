<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ModuleLifetime</name>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>La fecha/hora del servidor es muy diferente de la del ordenador local.</translation>
    </message>
</context>
<context>
    <name>Rotinas</name>
    <message>
        <source>Identificador inválido: %1</source>
        <translation>Identificador no válido: %1</translation>
    </message>
    <message>
        <source>Condição inválida: %1</source>
        <translation>Condición no válida: %1</translation>
    </message>
    <message>
        <source>Sequence %1 não existe!</source>
        <translation>¡La secuencia %1 no existe!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Não está homologada a impressão de boleto para a conta %1, espécie de cobrança %2 #VERSAO_SISTEMA e não será possível a emissão do boleto, por favor, contacte o administrador do sistema!</source>
        <translation>ATENCIÓN: La impresión de boleto no está homologada para la cuenta %1, especie de cobro %2 #VERSAO_SISTEMA y no será posible emitir el boleto; por favor, contacte al administrador del sistema.</translation>
    </message>
    <message>
        <source>.:: Advertência ::.</source>
        <translation>.:: Advertencia ::.</translation>
    </message>
    <message>
        <source>A chave de embaralhamento da configuração (korva.config_korva) não está definida.</source>
        <translation>La clave de codificación de la configuración (korva.config_korva) no está definida.</translation>
    </message>
    <message>
        <source>Não foi possível criar a pasta %1.</source>
        <translation>No fue posible crear la carpeta %1.</translation>
    </message>
    <message>
        <source>A pasta %1 não pertence ao usuário.</source>
        <translation>La carpeta %1 no pertenece al usuario.</translation>
    </message>
    <message>
        <source>Não foi possível proteger a pasta %1.</source>
        <translation>No fue posible proteger la carpeta %1.</translation>
    </message>
    <message>
        <source>Nome de arquivo inválido: %1.</source>
        <translation>Nombre de archivo no válido: %1.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1.</source>
        <translation>No fue posible grabar el archivo %1.</translation>
    </message>
    <message>
        <source>Não foi possível unir os arquivos PDF: %1</source>
        <translation>No fue posible unir los archivos PDF: %1</translation>
    </message>
</context>
<context>
    <name>TDataModule_Library</name>
    <message>
        <source>A conexão recebida do sistema principal não está aberta.</source>
        <translation>La conexión recibida del sistema principal no está abierta.</translation>
    </message>
    <message>
        <source>Não foi possível conectar ao banco de dados: %1</source>
        <translation>No fue posible conectarse a la base de datos: %1</translation>
    </message>
</context>
<context>
    <name>TF_Erro</name>
    <message>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Copiar informações técnicas</source>
        <translation>Copiar información técnica</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <source>Inconsistências Contábeis</source>
        <translation>Inconsistencias Contables</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Imprimir el informe</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Relación de Inconsistencias de Contabilización</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <source>Período:</source>
        <translation>Período:</translation>
    </message>
    <message>
        <source>Korva - Sistemas Corporativos - RB</source>
        <translation>Korva - Sistemas Corporativos - RB</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Pág.:</translation>
    </message>
</context>
</TS>
