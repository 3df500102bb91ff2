-- Veluma database: schema (data rows are added below by tools/make_sql).
PRAGMA foreign_keys = OFF;
BEGIN TRANSACTION;

CREATE TABLE ESTADO (
  codigo_estado INTEGER PRIMARY KEY,
  sigla TEXT NOT NULL,
  nome TEXT NOT NULL,
  populacao INTEGER,
  area REAL,
  pib INTEGER
);
CREATE TABLE CIDADE (
  codigo INTEGER PRIMARY KEY,
  nome TEXT NOT NULL,
  codigo_estado INTEGER NOT NULL,
  importancia TEXT
);
CREATE TABLE PARTIDO (
  codigo INTEGER PRIMARY KEY,
  sigla TEXT NOT NULL,
  nome TEXT NOT NULL
);
CREATE TABLE CARGO (
  codigo INTEGER PRIMARY KEY,
  nome TEXT NOT NULL
);
CREATE TABLE POLITICO (
  codigo INTEGER PRIMARY KEY,
  nome TEXT NOT NULL,
  codigo_partido INTEGER,
  codigo_cargo INTEGER NOT NULL,
  codigo_estado INTEGER,
  codigo_cidade INTEGER
);
CREATE TABLE CONSTANTE (
  chave TEXT NOT NULL,
  valor TEXT
);

COMMIT;
