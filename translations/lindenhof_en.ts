<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
<context>
    <name>Zahlen</name>
    <message>
        <location filename="../src/rules/uebersetzer.h" line="37"/>
        <source>,</source>
        <extracomment>The decimal separator of this language: &quot;,&quot; in German, &quot;.&quot; in English.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
