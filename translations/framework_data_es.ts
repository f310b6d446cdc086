<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>TDataSet</name>
    <message>
        <location filename="../framework/data/dataset.cpp" line="181"/>
        <source>Nenhuma conexão com o banco de dados.</source>
        <translation>Ninguna conexión con la base de datos.</translation>
    </message>
    <message>
        <location filename="../framework/data/dataset.cpp" line="239"/>
        <location filename="../framework/data/dataset.cpp" line="247"/>
        <source>Parâmetro &apos;%1&apos; não encontrado.</source>
        <translation>Parámetro &apos;%1&apos; no encontrado.</translation>
    </message>
    <message>
        <location filename="../framework/data/dataset.cpp" line="366"/>
        <source>%1: campo &apos;%2&apos; não encontrado.</source>
        <translation>%1: campo &apos;%2&apos; no encontrado.</translation>
    </message>
    <message>
        <source>%1: o campo &apos;%2&apos; da ordem de leitura está vazio.</source>
        <translation>%1: el campo &apos;%2&apos; del orden de lectura está vacío.</translation>
    </message>
    <message>
        <location filename="../framework/data/dataset.cpp" line="400"/>
        <source>%1: operação não permitida com o conjunto de dados fechado.</source>
        <translation>%1: operación no permitida con el conjunto de datos cerrado.</translation>
    </message>
    <message>
        <location filename="../framework/data/dataset.cpp" line="406"/>
        <source>%1: o conjunto de dados não está em modo de edição ou inclusão.</source>
        <translation>%1: el conjunto de datos no está en modo de edición o inserción.</translation>
    </message>
    <message>
        <location filename="../framework/data/dataset.cpp" line="650"/>
        <source>%1: operação não permitida com o conjunto de dados vazio.</source>
        <translation>%1: operación no permitida con el conjunto de datos vacío.</translation>
    </message>
    <message>
        <location filename="../framework/data/dataset.cpp" line="740"/>
        <source>%1: o parâmetro &apos;%2&apos; da atualização não corresponde a nenhum campo.</source>
        <translation>%1: el parámetro &apos;%2&apos; de la actualización no corresponde a ningún campo.</translation>
    </message>
    <message>
        <location filename="../framework/data/dataset.cpp" line="745"/>
        <source>O registro foi alterado ou excluído por outro usuário.</source>
        <translation>El registro fue modificado o eliminado por otro usuario.</translation>
    </message>
</context>
<context>
    <name>TField</name>
    <message>
        <location filename="../framework/data/fieldvalue.cpp" line="107"/>
        <source>&apos;%1&apos; não é um valor numérico válido para o campo &apos;%2&apos;.</source>
        <translation>&apos;%1&apos; no es un valor numérico válido para el campo &apos;%2&apos;.</translation>
    </message>
    <message>
        <location filename="../framework/data/fieldvalue.cpp" line="116"/>
        <location filename="../framework/data/fieldvalue.cpp" line="129"/>
        <source>&apos;%1&apos; não é uma data válida para o campo &apos;%2&apos;.</source>
        <translation>&apos;%1&apos; no es una fecha válida para el campo &apos;%2&apos;.</translation>
    </message>
    <message>
        <location filename="../framework/data/fieldvalue.cpp" line="138"/>
        <source>&apos;%1&apos; não é uma hora válida para o campo &apos;%2&apos;.</source>
        <translation>&apos;%1&apos; no es una hora válida para el campo &apos;%2&apos;.</translation>
    </message>
    <message>
        <location filename="../framework/data/fieldvalue.cpp" line="149"/>
        <source>&apos;%1&apos; não é um valor lógico válido para o campo &apos;%2&apos;.</source>
        <translation>&apos;%1&apos; no es un valor lógico válido para el campo &apos;%2&apos;.</translation>
    </message>
</context>
</TS>
