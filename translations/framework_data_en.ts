<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>TDataSet</name>
    <message>
        <location filename="../framework/data/dataset.cpp" line="181"/>
        <source>Nenhuma conexão com o banco de dados.</source>
        <translation>No database connection.</translation>
    </message>
    <message>
        <location filename="../framework/data/dataset.cpp" line="239"/>
        <location filename="../framework/data/dataset.cpp" line="247"/>
        <source>Parâmetro &apos;%1&apos; não encontrado.</source>
        <translation>Parameter &apos;%1&apos; not found.</translation>
    </message>
    <message>
        <location filename="../framework/data/dataset.cpp" line="366"/>
        <source>%1: campo &apos;%2&apos; não encontrado.</source>
        <translation>%1: field &apos;%2&apos; not found.</translation>
    </message>
    <message>
        <source>%1: o campo &apos;%2&apos; da ordem de leitura está vazio.</source>
        <translation>%1: the reading-order field &apos;%2&apos; is empty.</translation>
    </message>
    <message>
        <location filename="../framework/data/dataset.cpp" line="400"/>
        <source>%1: operação não permitida com o conjunto de dados fechado.</source>
        <translation>%1: operation not allowed on a closed dataset.</translation>
    </message>
    <message>
        <location filename="../framework/data/dataset.cpp" line="406"/>
        <source>%1: o conjunto de dados não está em modo de edição ou inclusão.</source>
        <translation>%1: the dataset is not in edit or insert mode.</translation>
    </message>
    <message>
        <location filename="../framework/data/dataset.cpp" line="650"/>
        <source>%1: operação não permitida com o conjunto de dados vazio.</source>
        <translation>%1: operation not allowed on an empty dataset.</translation>
    </message>
    <message>
        <location filename="../framework/data/dataset.cpp" line="740"/>
        <source>%1: o parâmetro &apos;%2&apos; da atualização não corresponde a nenhum campo.</source>
        <translation>%1: update parameter &apos;%2&apos; matches no field.</translation>
    </message>
    <message>
        <location filename="../framework/data/dataset.cpp" line="745"/>
        <source>O registro foi alterado ou excluído por outro usuário.</source>
        <translation>The record was changed or deleted by another user.</translation>
    </message>
</context>
<context>
    <name>TField</name>
    <message>
        <location filename="../framework/data/fieldvalue.cpp" line="107"/>
        <source>&apos;%1&apos; não é um valor numérico válido para o campo &apos;%2&apos;.</source>
        <translation>&apos;%1&apos; is not a valid number for field &apos;%2&apos;.</translation>
    </message>
    <message>
        <location filename="../framework/data/fieldvalue.cpp" line="116"/>
        <location filename="../framework/data/fieldvalue.cpp" line="129"/>
        <source>&apos;%1&apos; não é uma data válida para o campo &apos;%2&apos;.</source>
        <translation>&apos;%1&apos; is not a valid date for field &apos;%2&apos;.</translation>
    </message>
    <message>
        <location filename="../framework/data/fieldvalue.cpp" line="138"/>
        <source>&apos;%1&apos; não é uma hora válida para o campo &apos;%2&apos;.</source>
        <translation>&apos;%1&apos; is not a valid time for field &apos;%2&apos;.</translation>
    </message>
    <message>
        <location filename="../framework/data/fieldvalue.cpp" line="149"/>
        <source>&apos;%1&apos; não é um valor lógico válido para o campo &apos;%2&apos;.</source>
        <translation>&apos;%1&apos; is not a valid true/false value for field &apos;%2&apos;.</translation>
    </message>
</context>
</TS>
