-- Veluma database: the tables, as the program reads and writes them, and their rows.
-- Numeric columns use the type names INTEGER and REAL, so the storage layer hands them back
-- as numbers in the user's locale.

-- One row per federative unit. pib is in reais; the screens divide it by 1000 (R$ mil).
-- The figures are REAL: an edited or imported figure may have decimals, and a column
-- declared INTEGER would give them back cut to whole numbers.
CREATE TABLE ESTADO (
  codigo_estado INTEGER PRIMARY KEY,
  sigla TEXT NOT NULL,
  nome TEXT NOT NULL,
  populacao REAL,
  area REAL,
  pib REAL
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

-- Rows: made by tools/make_sql/make_sql.py from the sourced CSV files; everything below this line is rewritten by it.

-- Parties registered at the TSE (codigo = TSE number).
INSERT INTO PARTIDO (codigo,sigla,nome) VALUES (10,'REPUBLICANOS','Republicanos');
INSERT INTO PARTIDO (codigo,sigla,nome) VALUES (11,'PP','Progressistas');
INSERT INTO PARTIDO (codigo,sigla,nome) VALUES (12,'PDT','Partido Democrático Trabalhista');
INSERT INTO PARTIDO (codigo,sigla,nome) VALUES (13,'PT','Partido dos Trabalhadores');
INSERT INTO PARTIDO (codigo,sigla,nome) VALUES (14,'MISSÃO','Partido Missão');
INSERT INTO PARTIDO (codigo,sigla,nome) VALUES (15,'MDB','Movimento Democrático Brasileiro');
INSERT INTO PARTIDO (codigo,sigla,nome) VALUES (16,'PSTU','Partido Socialista dos Trabalhadores Unificado');
INSERT INTO PARTIDO (codigo,sigla,nome) VALUES (18,'REDE','Rede Sustentabilidade');
INSERT INTO PARTIDO (codigo,sigla,nome) VALUES (20,'PODE','Podemos');
INSERT INTO PARTIDO (codigo,sigla,nome) VALUES (21,'PCB','Partido Comunista Brasileiro');
INSERT INTO PARTIDO (codigo,sigla,nome) VALUES (22,'PL','Partido Liberal');
INSERT INTO PARTIDO (codigo,sigla,nome) VALUES (23,'CIDADANIA','Cidadania');
INSERT INTO PARTIDO (codigo,sigla,nome) VALUES (25,'PRD','Partido Renovação Democrática');
INSERT INTO PARTIDO (codigo,sigla,nome) VALUES (27,'DC','Democracia Cristã');
INSERT INTO PARTIDO (codigo,sigla,nome) VALUES (28,'PRTB','Partido Renovador Trabalhista Brasileiro');
INSERT INTO PARTIDO (codigo,sigla,nome) VALUES (29,'PCO','Partido da Causa Operária');
INSERT INTO PARTIDO (codigo,sigla,nome) VALUES (30,'NOVO','Partido Novo');
INSERT INTO PARTIDO (codigo,sigla,nome) VALUES (33,'MOBILIZA','Mobilização Nacional');
INSERT INTO PARTIDO (codigo,sigla,nome) VALUES (35,'DEMOCRATA','Democrata');
INSERT INTO PARTIDO (codigo,sigla,nome) VALUES (36,'AGIR','Agir');
INSERT INTO PARTIDO (codigo,sigla,nome) VALUES (40,'PSB','Partido Socialista Brasileiro');
INSERT INTO PARTIDO (codigo,sigla,nome) VALUES (43,'PV','Partido Verde');
INSERT INTO PARTIDO (codigo,sigla,nome) VALUES (44,'UNIÃO','União Brasil');
INSERT INTO PARTIDO (codigo,sigla,nome) VALUES (45,'PSDB','Partido da Social Democracia Brasileira');
INSERT INTO PARTIDO (codigo,sigla,nome) VALUES (50,'PSOL','Partido Socialismo e Liberdade');
INSERT INTO PARTIDO (codigo,sigla,nome) VALUES (55,'PSD','Partido Social Democrático');
INSERT INTO PARTIDO (codigo,sigla,nome) VALUES (65,'PC do B','Partido Comunista do Brasil');
INSERT INTO PARTIDO (codigo,sigla,nome) VALUES (70,'AVANTE','Avante');
INSERT INTO PARTIDO (codigo,sigla,nome) VALUES (77,'SOLIDARIEDADE','Solidariedade');
INSERT INTO PARTIDO (codigo,sigla,nome) VALUES (80,'UP','Unidade Popular');

-- Offices.
INSERT INTO CARGO (codigo,nome) VALUES (1,'Presidente');
INSERT INTO CARGO (codigo,nome) VALUES (2,'Governador');
INSERT INTO CARGO (codigo,nome) VALUES (3,'Prefeito');
INSERT INTO CARGO (codigo,nome) VALUES (4,'Senador');
INSERT INTO CARGO (codigo,nome) VALUES (5,'Deputado Federal');
INSERT INTO CARGO (codigo,nome) VALUES (6,'Deputado Estadual');
INSERT INTO CARGO (codigo,nome) VALUES (7,'Deputado Distrital');
INSERT INTO CARGO (codigo,nome) VALUES (8,'Vereador');

-- Federative units: population Censo 2022, area km², PIB 2021 in reais (IBGE's R$ 1.000 x 1000).
INSERT INTO ESTADO (codigo_estado,sigla,nome,populacao,area,pib) VALUES (11,'RO','Rondônia',1581196,237754.172,58170096000);
INSERT INTO ESTADO (codigo_estado,sigla,nome,populacao,area,pib) VALUES (12,'AC','Acre',830018,164173.429,21374440000);
INSERT INTO ESTADO (codigo_estado,sigla,nome,populacao,area,pib) VALUES (13,'AM','Amazonas',3941613,1559255.881,131531038000);
INSERT INTO ESTADO (codigo_estado,sigla,nome,populacao,area,pib) VALUES (14,'RR','Roraima',636707,223644.530,18202579000);
INSERT INTO ESTADO (codigo_estado,sigla,nome,populacao,area,pib) VALUES (15,'PA','Pará',8120131,1245870.704,262904979000);
INSERT INTO ESTADO (codigo_estado,sigla,nome,populacao,area,pib) VALUES (16,'AP','Amapá',733759,142470.762,20099851000);
INSERT INTO ESTADO (codigo_estado,sigla,nome,populacao,area,pib) VALUES (17,'TO','Tocantins',1511460,277423.627,51780764000);
INSERT INTO ESTADO (codigo_estado,sigla,nome,populacao,area,pib) VALUES (21,'MA','Maranhão',6776699,329651.496,124980720000);
INSERT INTO ESTADO (codigo_estado,sigla,nome,populacao,area,pib) VALUES (22,'PI','Piauí',3271199,251755.481,64028303000);
INSERT INTO ESTADO (codigo_estado,sigla,nome,populacao,area,pib) VALUES (23,'CE','Ceará',8794957,148894.447,194884802000);
INSERT INTO ESTADO (codigo_estado,sigla,nome,populacao,area,pib) VALUES (24,'RN','Rio Grande do Norte',3302729,52809.599,80180733000);
INSERT INTO ESTADO (codigo_estado,sigla,nome,populacao,area,pib) VALUES (25,'PB','Paraíba',3974687,56467.242,77470331000);
INSERT INTO ESTADO (codigo_estado,sigla,nome,populacao,area,pib) VALUES (26,'PE','Pernambuco',9058931,98067.877,220813522000);
INSERT INTO ESTADO (codigo_estado,sigla,nome,populacao,area,pib) VALUES (27,'AL','Alagoas',3127683,27830.661,76265620000);
INSERT INTO ESTADO (codigo_estado,sigla,nome,populacao,area,pib) VALUES (28,'SE','Sergipe',2210004,21938.188,51861397000);
INSERT INTO ESTADO (codigo_estado,sigla,nome,populacao,area,pib) VALUES (29,'BA','Bahia',14141626,564760.429,352617852000);
INSERT INTO ESTADO (codigo_estado,sigla,nome,populacao,area,pib) VALUES (31,'MG','Minas Gerais',20539989,586513.983,857593214000);
INSERT INTO ESTADO (codigo_estado,sigla,nome,populacao,area,pib) VALUES (32,'ES','Espírito Santo',3833712,46074.448,186336505000);
INSERT INTO ESTADO (codigo_estado,sigla,nome,populacao,area,pib) VALUES (33,'RJ','Rio de Janeiro',16055174,43750.425,949300770000);
INSERT INTO ESTADO (codigo_estado,sigla,nome,populacao,area,pib) VALUES (35,'SP','São Paulo',44411238,248219.485,2719751231000);
INSERT INTO ESTADO (codigo_estado,sigla,nome,populacao,area,pib) VALUES (41,'PR','Paraná',11444380,199298.981,549973062000);
INSERT INTO ESTADO (codigo_estado,sigla,nome,populacao,area,pib) VALUES (42,'SC','Santa Catarina',7610361,95730.690,428570889000);
INSERT INTO ESTADO (codigo_estado,sigla,nome,populacao,area,pib) VALUES (43,'RS','Rio Grande do Sul',10882965,281707.151,581283677000);
INSERT INTO ESTADO (codigo_estado,sigla,nome,populacao,area,pib) VALUES (50,'MS','Mato Grosso do Sul',2757013,357142.082,142203766000);
INSERT INTO ESTADO (codigo_estado,sigla,nome,populacao,area,pib) VALUES (51,'MT','Mato Grosso',3658649,903208.361,233390203000);
INSERT INTO ESTADO (codigo_estado,sigla,nome,populacao,area,pib) VALUES (52,'GO','Goiás',7056495,340242.859,269627874000);
INSERT INTO ESTADO (codigo_estado,sigla,nome,populacao,area,pib) VALUES (53,'DF','Distrito Federal',2817381,5760.784,286943782000);

-- Capitals (importancia "C").
INSERT INTO CIDADE (codigo,nome,codigo_estado,importancia) VALUES (1100205,'Porto Velho',11,'C');
INSERT INTO CIDADE (codigo,nome,codigo_estado,importancia) VALUES (1200401,'Rio Branco',12,'C');
INSERT INTO CIDADE (codigo,nome,codigo_estado,importancia) VALUES (1302603,'Manaus',13,'C');
INSERT INTO CIDADE (codigo,nome,codigo_estado,importancia) VALUES (1400100,'Boa Vista',14,'C');
INSERT INTO CIDADE (codigo,nome,codigo_estado,importancia) VALUES (1501402,'Belém',15,'C');
INSERT INTO CIDADE (codigo,nome,codigo_estado,importancia) VALUES (1600303,'Macapá',16,'C');
INSERT INTO CIDADE (codigo,nome,codigo_estado,importancia) VALUES (1721000,'Palmas',17,'C');
INSERT INTO CIDADE (codigo,nome,codigo_estado,importancia) VALUES (2111300,'São Luís',21,'C');
INSERT INTO CIDADE (codigo,nome,codigo_estado,importancia) VALUES (2211001,'Teresina',22,'C');
INSERT INTO CIDADE (codigo,nome,codigo_estado,importancia) VALUES (2304400,'Fortaleza',23,'C');
INSERT INTO CIDADE (codigo,nome,codigo_estado,importancia) VALUES (2408102,'Natal',24,'C');
INSERT INTO CIDADE (codigo,nome,codigo_estado,importancia) VALUES (2507507,'João Pessoa',25,'C');
INSERT INTO CIDADE (codigo,nome,codigo_estado,importancia) VALUES (2611606,'Recife',26,'C');
INSERT INTO CIDADE (codigo,nome,codigo_estado,importancia) VALUES (2704302,'Maceió',27,'C');
INSERT INTO CIDADE (codigo,nome,codigo_estado,importancia) VALUES (2800308,'Aracaju',28,'C');
INSERT INTO CIDADE (codigo,nome,codigo_estado,importancia) VALUES (2927408,'Salvador',29,'C');
INSERT INTO CIDADE (codigo,nome,codigo_estado,importancia) VALUES (3106200,'Belo Horizonte',31,'C');
INSERT INTO CIDADE (codigo,nome,codigo_estado,importancia) VALUES (3205309,'Vitória',32,'C');
INSERT INTO CIDADE (codigo,nome,codigo_estado,importancia) VALUES (3304557,'Rio de Janeiro',33,'C');
INSERT INTO CIDADE (codigo,nome,codigo_estado,importancia) VALUES (3550308,'São Paulo',35,'C');
INSERT INTO CIDADE (codigo,nome,codigo_estado,importancia) VALUES (4106902,'Curitiba',41,'C');
INSERT INTO CIDADE (codigo,nome,codigo_estado,importancia) VALUES (4205407,'Florianópolis',42,'C');
INSERT INTO CIDADE (codigo,nome,codigo_estado,importancia) VALUES (4314902,'Porto Alegre',43,'C');
INSERT INTO CIDADE (codigo,nome,codigo_estado,importancia) VALUES (5002704,'Campo Grande',50,'C');
INSERT INTO CIDADE (codigo,nome,codigo_estado,importancia) VALUES (5103403,'Cuiabá',51,'C');
INSERT INTO CIDADE (codigo,nome,codigo_estado,importancia) VALUES (5208707,'Goiânia',52,'C');
INSERT INTO CIDADE (codigo,nome,codigo_estado,importancia) VALUES (5300108,'Brasília',53,'C');

-- The reference of each figure of ESTADO, as the map screen names it.
INSERT INTO CONSTANTE (chave,valor) VALUES ('REF_POPULACAO','Censo 2022');
INSERT INTO CONSTANTE (chave,valor) VALUES ('REF_AREA','2022');
INSERT INTO CONSTANTE (chave,valor) VALUES ('REF_PIB','2021');

-- Governors (office 2, by unit) and capital mayors (office 3, by city key).
INSERT INTO POLITICO (codigo,nome,codigo_partido,codigo_cargo,codigo_estado,codigo_cidade) VALUES (1,'Marcos Rocha',44,2,11,NULL);
INSERT INTO POLITICO (codigo,nome,codigo_partido,codigo_cargo,codigo_estado,codigo_cidade) VALUES (2,'Gladson Cameli',11,2,12,NULL);
INSERT INTO POLITICO (codigo,nome,codigo_partido,codigo_cargo,codigo_estado,codigo_cidade) VALUES (3,'Wilson Lima',44,2,13,NULL);
INSERT INTO POLITICO (codigo,nome,codigo_partido,codigo_cargo,codigo_estado,codigo_cidade) VALUES (4,'Antonio Denarium',11,2,14,NULL);
INSERT INTO POLITICO (codigo,nome,codigo_partido,codigo_cargo,codigo_estado,codigo_cidade) VALUES (5,'Helder Barbalho',15,2,15,NULL);
INSERT INTO POLITICO (codigo,nome,codigo_partido,codigo_cargo,codigo_estado,codigo_cidade) VALUES (6,'Clécio Luís',77,2,16,NULL);
INSERT INTO POLITICO (codigo,nome,codigo_partido,codigo_cargo,codigo_estado,codigo_cidade) VALUES (7,'Wanderlei Barbosa',10,2,17,NULL);
INSERT INTO POLITICO (codigo,nome,codigo_partido,codigo_cargo,codigo_estado,codigo_cidade) VALUES (8,'Carlos Brandão',40,2,21,NULL);
INSERT INTO POLITICO (codigo,nome,codigo_partido,codigo_cargo,codigo_estado,codigo_cidade) VALUES (9,'Rafael Fonteles',13,2,22,NULL);
INSERT INTO POLITICO (codigo,nome,codigo_partido,codigo_cargo,codigo_estado,codigo_cidade) VALUES (10,'Elmano de Freitas',13,2,23,NULL);
INSERT INTO POLITICO (codigo,nome,codigo_partido,codigo_cargo,codigo_estado,codigo_cidade) VALUES (11,'Fátima Bezerra',13,2,24,NULL);
INSERT INTO POLITICO (codigo,nome,codigo_partido,codigo_cargo,codigo_estado,codigo_cidade) VALUES (12,'João Azevêdo',40,2,25,NULL);
INSERT INTO POLITICO (codigo,nome,codigo_partido,codigo_cargo,codigo_estado,codigo_cidade) VALUES (13,'Raquel Lyra',45,2,26,NULL);
INSERT INTO POLITICO (codigo,nome,codigo_partido,codigo_cargo,codigo_estado,codigo_cidade) VALUES (14,'Paulo Dantas',15,2,27,NULL);
INSERT INTO POLITICO (codigo,nome,codigo_partido,codigo_cargo,codigo_estado,codigo_cidade) VALUES (15,'Fábio Mitidieri',55,2,28,NULL);
INSERT INTO POLITICO (codigo,nome,codigo_partido,codigo_cargo,codigo_estado,codigo_cidade) VALUES (16,'Jerônimo Rodrigues',13,2,29,NULL);
INSERT INTO POLITICO (codigo,nome,codigo_partido,codigo_cargo,codigo_estado,codigo_cidade) VALUES (17,'Romeu Zema',30,2,31,NULL);
INSERT INTO POLITICO (codigo,nome,codigo_partido,codigo_cargo,codigo_estado,codigo_cidade) VALUES (18,'Renato Casagrande',40,2,32,NULL);
INSERT INTO POLITICO (codigo,nome,codigo_partido,codigo_cargo,codigo_estado,codigo_cidade) VALUES (19,'Cláudio Castro',22,2,33,NULL);
INSERT INTO POLITICO (codigo,nome,codigo_partido,codigo_cargo,codigo_estado,codigo_cidade) VALUES (20,'Tarcísio de Freitas',10,2,35,NULL);
INSERT INTO POLITICO (codigo,nome,codigo_partido,codigo_cargo,codigo_estado,codigo_cidade) VALUES (21,'Ratinho Junior',55,2,41,NULL);
INSERT INTO POLITICO (codigo,nome,codigo_partido,codigo_cargo,codigo_estado,codigo_cidade) VALUES (22,'Jorginho Mello',22,2,42,NULL);
INSERT INTO POLITICO (codigo,nome,codigo_partido,codigo_cargo,codigo_estado,codigo_cidade) VALUES (23,'Eduardo Leite',45,2,43,NULL);
INSERT INTO POLITICO (codigo,nome,codigo_partido,codigo_cargo,codigo_estado,codigo_cidade) VALUES (24,'Eduardo Riedel',45,2,50,NULL);
INSERT INTO POLITICO (codigo,nome,codigo_partido,codigo_cargo,codigo_estado,codigo_cidade) VALUES (25,'Mauro Mendes',44,2,51,NULL);
INSERT INTO POLITICO (codigo,nome,codigo_partido,codigo_cargo,codigo_estado,codigo_cidade) VALUES (26,'Ronaldo Caiado',44,2,52,NULL);
INSERT INTO POLITICO (codigo,nome,codigo_partido,codigo_cargo,codigo_estado,codigo_cidade) VALUES (27,'Ibaneis Rocha',15,2,53,NULL);
INSERT INTO POLITICO (codigo,nome,codigo_partido,codigo_cargo,codigo_estado,codigo_cidade) VALUES (28,'Léo Moraes',20,3,11,205);
INSERT INTO POLITICO (codigo,nome,codigo_partido,codigo_cargo,codigo_estado,codigo_cidade) VALUES (29,'Tião Bocalom',22,3,12,401);
INSERT INTO POLITICO (codigo,nome,codigo_partido,codigo_cargo,codigo_estado,codigo_cidade) VALUES (30,'David Almeida',70,3,13,2603);
INSERT INTO POLITICO (codigo,nome,codigo_partido,codigo_cargo,codigo_estado,codigo_cidade) VALUES (31,'Arthur Henrique',15,3,14,100);
INSERT INTO POLITICO (codigo,nome,codigo_partido,codigo_cargo,codigo_estado,codigo_cidade) VALUES (32,'Igor Normando',15,3,15,1402);
INSERT INTO POLITICO (codigo,nome,codigo_partido,codigo_cargo,codigo_estado,codigo_cidade) VALUES (33,'Dr. Furlan',15,3,16,303);
INSERT INTO POLITICO (codigo,nome,codigo_partido,codigo_cargo,codigo_estado,codigo_cidade) VALUES (34,'Eduardo Siqueira Campos',20,3,17,21000);
INSERT INTO POLITICO (codigo,nome,codigo_partido,codigo_cargo,codigo_estado,codigo_cidade) VALUES (35,'Eduardo Braide',55,3,21,11300);
INSERT INTO POLITICO (codigo,nome,codigo_partido,codigo_cargo,codigo_estado,codigo_cidade) VALUES (36,'Silvio Mendes',44,3,22,11001);
INSERT INTO POLITICO (codigo,nome,codigo_partido,codigo_cargo,codigo_estado,codigo_cidade) VALUES (37,'Evandro Leitão',13,3,23,4400);
INSERT INTO POLITICO (codigo,nome,codigo_partido,codigo_cargo,codigo_estado,codigo_cidade) VALUES (38,'Paulinho Freire',44,3,24,8102);
INSERT INTO POLITICO (codigo,nome,codigo_partido,codigo_cargo,codigo_estado,codigo_cidade) VALUES (39,'Cícero Lucena',11,3,25,7507);
INSERT INTO POLITICO (codigo,nome,codigo_partido,codigo_cargo,codigo_estado,codigo_cidade) VALUES (40,'João Campos',40,3,26,11606);
INSERT INTO POLITICO (codigo,nome,codigo_partido,codigo_cargo,codigo_estado,codigo_cidade) VALUES (41,'JHC',22,3,27,4302);
INSERT INTO POLITICO (codigo,nome,codigo_partido,codigo_cargo,codigo_estado,codigo_cidade) VALUES (42,'Emília Corrêa',22,3,28,308);
INSERT INTO POLITICO (codigo,nome,codigo_partido,codigo_cargo,codigo_estado,codigo_cidade) VALUES (43,'Bruno Reis',44,3,29,27408);
INSERT INTO POLITICO (codigo,nome,codigo_partido,codigo_cargo,codigo_estado,codigo_cidade) VALUES (44,'Fuad Noman',55,3,31,6200);
INSERT INTO POLITICO (codigo,nome,codigo_partido,codigo_cargo,codigo_estado,codigo_cidade) VALUES (45,'Lorenzo Pazolini',10,3,32,5309);
INSERT INTO POLITICO (codigo,nome,codigo_partido,codigo_cargo,codigo_estado,codigo_cidade) VALUES (46,'Eduardo Paes',55,3,33,4557);
INSERT INTO POLITICO (codigo,nome,codigo_partido,codigo_cargo,codigo_estado,codigo_cidade) VALUES (47,'Ricardo Nunes',15,3,35,50308);
INSERT INTO POLITICO (codigo,nome,codigo_partido,codigo_cargo,codigo_estado,codigo_cidade) VALUES (48,'Eduardo Pimentel',55,3,41,6902);
INSERT INTO POLITICO (codigo,nome,codigo_partido,codigo_cargo,codigo_estado,codigo_cidade) VALUES (49,'Topázio Neto',55,3,42,5407);
INSERT INTO POLITICO (codigo,nome,codigo_partido,codigo_cargo,codigo_estado,codigo_cidade) VALUES (50,'Sebastião Melo',15,3,43,14902);
INSERT INTO POLITICO (codigo,nome,codigo_partido,codigo_cargo,codigo_estado,codigo_cidade) VALUES (51,'Adriane Lopes',11,3,50,2704);
INSERT INTO POLITICO (codigo,nome,codigo_partido,codigo_cargo,codigo_estado,codigo_cidade) VALUES (52,'Abilio Brunini',22,3,51,3403);
INSERT INTO POLITICO (codigo,nome,codigo_partido,codigo_cargo,codigo_estado,codigo_cidade) VALUES (53,'Sandro Mabel',44,3,52,8707);
