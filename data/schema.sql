-- Veluma database: the tables, as the program reads and writes them (the rows are in rows.sql).
-- Numeric columns use the type names
-- INTEGER and REAL, so the storage layer hands them back as numbers in the user's locale.

-- One row per federative unit. pib is in R$ 1.000; the screens divide it by 1000 (R$ milhões).
CREATE TABLE ESTADO (
  codigo_estado INTEGER PRIMARY KEY,
  sigla TEXT NOT NULL,
  nome TEXT NOT NULL,
  populacao INTEGER,
  area REAL,
  pib INTEGER
);
-- Cities; importancia "C" marks a unit's capital. Characters 3 to 7 of codigo are the city key.
CREATE TABLE CIDADE (
  codigo INTEGER PRIMARY KEY,
  nome TEXT NOT NULL,
  codigo_estado INTEGER NOT NULL,
  importancia TEXT
);
-- Parties, keyed by their TSE number. Key 0 means "no party" and has no row.
CREATE TABLE PARTIDO (
  codigo INTEGER PRIMARY KEY,
  sigla TEXT NOT NULL,
  nome TEXT NOT NULL
);
-- Offices: 2 = governor, 3 = mayor.
CREATE TABLE CARGO (
  codigo INTEGER PRIMARY KEY,
  nome TEXT NOT NULL
);
-- Office holders: governors by codigo_estado, capital mayors by codigo_cidade (the city key).
CREATE TABLE POLITICO (
  codigo INTEGER PRIMARY KEY,
  nome TEXT NOT NULL,
  codigo_partido INTEGER,
  codigo_cargo INTEGER NOT NULL,
  codigo_estado INTEGER,
  codigo_cidade INTEGER
);
-- Key/value settings; the program keeps its options record under chave "OPCOES".
CREATE TABLE CONSTANTE (
  chave TEXT NOT NULL,
  valor TEXT
);
