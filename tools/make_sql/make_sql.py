#!/usr/bin/env python3
"""Rewrites the rows of data/veluma.sql from the sourced CSV files.

Usage: python3 tools/make_sql/make_sql.py DATA_FOLDER data/veluma.sql

The tables are written by hand at the top of data/veluma.sql, down to the line that
starts with ROWS_MARKER; the script keeps that part and rewrites everything below it.

DATA_FOLDER holds estados.csv, capitais.csv, governadores.csv, prefeitos.csv,
partidos.csv and cargos.csv (UTF-8, comma-separated, header row). The script
stops with a message, writing nothing, when the data do not hold together: an
unknown party sigla, a capital outside its unit, a unit without governor, a
number that does not parse, or a text the program cannot decode (it reads only
U+0000 to U+00FF, and takes U+0080 to U+009F as other characters).
"""

import csv
import os
import re
import sys
import tempfile

CARGO_GOVERNADOR = 2
CARGO_PREFEITO = 3

# The reference of each figure of estados.csv (its SOURCES.md), as the map screen's
# tooltips name it; kept in CONSTANTE so a database says what its own figures are.
REFERENCES = [
    ("REF_POPULACAO", "Censo 2022"),
    ("REF_AREA", "2022"),
    ("REF_PIB", "2021"),
]


ROWS_MARKER = "-- Rows:"


class DataError(Exception):
    pass


def read_csv(folder, name, columns):
    path = os.path.join(folder, name)
    try:
        with open(path, encoding="utf-8-sig", newline="") as f:
            reader = csv.DictReader(f)
            missing = [c for c in columns if c not in (reader.fieldnames or [])]
            if missing:
                raise DataError(f"{name}: missing column(s) {', '.join(missing)}")
            rows = []
            for line, row in enumerate(reader, start=2):
                if None in row or any(row[c] is None for c in columns):
                    raise DataError(f"{name}:{line}: wrong number of fields")
                rows.append({c: row[c].strip() for c in columns} | {"_where": f"{name}:{line}"})
            return rows
    except OSError as e:
        raise DataError(f"cannot read {path}: {e.strerror}") from e


def integer(row, column):
    value = row[column]
    if not re.fullmatch(r"-?[0-9]+", value):
        raise DataError(f"{row['_where']}: {column} is not an integer: {value!r}")
    return int(value)


def decimal(row, column):
    value = row[column]
    if not re.fullmatch(r"[0-9]+(\.[0-9]+)?", value):
        raise DataError(f"{row['_where']}: {column} is not a decimal number: {value!r}")
    return value  # written as given, keeping its decimals


def checked_text(value, where):
    """The text as an SQL literal; refuses what the program cannot read back."""
    if value == "":
        raise DataError(f"{where}: empty text")
    for ch in value:
        code = ord(ch)
        if code > 0xFF:
            raise DataError(f"{where}: {value!r} holds {ch!r} (U+{code:04X}), above U+00FF")
        if 0x80 <= code <= 0x9F:
            raise DataError(f"{where}: {value!r} holds the control character U+{code:04X}")
        if code == 0:
            raise DataError(f"{where}: {value!r} holds a NUL character")
    return "'" + value.replace("'", "''") + "'"


def city_key(code7):
    """Characters 3 to 7 of the 7-digit city code, read as a number (leading zeros vanish)."""
    return int(code7[2:7])


def build(folder):
    estados = read_csv(folder, "estados.csv",
                       ["codigo_estado", "sigla", "nome", "populacao", "area_km2", "pib_mil_reais"])
    capitais = read_csv(folder, "capitais.csv", ["codigo_ibge", "nome", "codigo_estado"])
    governadores = read_csv(folder, "governadores.csv", ["sigla", "nome", "partido_sigla"])
    prefeitos = read_csv(folder, "prefeitos.csv", ["codigo_ibge", "nome", "partido_sigla"])
    partidos = read_csv(folder, "partidos.csv", ["numero", "sigla", "nome"])
    cargos = read_csv(folder, "cargos.csv", ["codigo", "nome"])

    out = []

    # Parties first: every holder's party is looked up here.
    party_by_sigla = {}
    party_numbers = set()
    out.append("\n-- Parties registered at the TSE (codigo = TSE number).")
    for p in partidos:
        number = integer(p, "numero")
        if number <= 0:
            raise DataError(f"{p['_where']}: party number must be positive, got {number}")
        if number in party_numbers or p["sigla"] in party_by_sigla:
            raise DataError(f"{p['_where']}: party {number} {p['sigla']} given twice")
        party_numbers.add(number)
        party_by_sigla[p["sigla"]] = number
        out.append(f"INSERT INTO PARTIDO (codigo,sigla,nome) VALUES ({number},"
                   f"{checked_text(p['sigla'], p['_where'])},{checked_text(p['nome'], p['_where'])});")

    def party_of(row):
        sigla = row["partido_sigla"]
        if sigla not in party_by_sigla:
            raise DataError(f"{row['_where']}: party sigla {sigla!r} is not in partidos.csv")
        return party_by_sigla[sigla]

    out.append("\n-- Offices.")
    office_codes = set()
    for c in cargos:
        code = integer(c, "codigo")
        if code in office_codes:
            raise DataError(f"{c['_where']}: office {code} given twice")
        office_codes.add(code)
        out.append(f"INSERT INTO CARGO (codigo,nome) VALUES ({code},{checked_text(c['nome'], c['_where'])});")
    for needed in (CARGO_GOVERNADOR, CARGO_PREFEITO):
        if needed not in office_codes:
            raise DataError(f"cargos.csv: office {needed} is missing")

    out.append("\n-- Federative units: population Censo 2022, area km², PIB 2021 in reais (IBGE's R$ 1.000 x 1000).")
    unit_by_sigla = {}
    unit_codes = set()
    for e in estados:
        code = integer(e, "codigo_estado")
        if not 11 <= code <= 53:
            raise DataError(f"{e['_where']}: unit code {code} outside 11 to 53")
        if not re.fullmatch(r"[A-Z]{2}", e["sigla"]):
            raise DataError(f"{e['_where']}: sigla {e['sigla']!r} is not two capital letters")
        if code in unit_codes or e["sigla"] in unit_by_sigla:
            raise DataError(f"{e['_where']}: unit {code} {e['sigla']} given twice")
        unit_codes.add(code)
        unit_by_sigla[e["sigla"]] = code
        out.append("INSERT INTO ESTADO (codigo_estado,sigla,nome,populacao,area,pib) VALUES "
                   f"({code},{checked_text(e['sigla'], e['_where'])},{checked_text(e['nome'], e['_where'])},"
                   f"{integer(e, 'populacao')},{decimal(e, 'area_km2')},{integer(e, 'pib_mil_reais') * 1000});")

    out.append("\n-- Capitals (importancia \"C\").")
    capital_codes = set()
    units_with_capital = set()
    for c in capitais:
        code_text = c["codigo_ibge"]
        if not re.fullmatch(r"[0-9]{7}", code_text):
            raise DataError(f"{c['_where']}: city code {code_text!r} is not 7 digits")
        unit = integer(c, "codigo_estado")
        if unit not in unit_codes:
            raise DataError(f"{c['_where']}: unit {unit} is not in estados.csv")
        if int(code_text[:2]) != unit:
            raise DataError(f"{c['_where']}: city {code_text} does not lie in unit {unit}")
        if unit in units_with_capital:
            raise DataError(f"{c['_where']}: unit {unit} has a second capital")
        units_with_capital.add(unit)
        capital_codes.add(code_text)
        out.append("INSERT INTO CIDADE (codigo,nome,codigo_estado,importancia) VALUES "
                   f"({int(code_text)},{checked_text(c['nome'], c['_where'])},{unit},'C');")
    if units_with_capital != unit_codes:
        missing = sorted(unit_codes - units_with_capital)
        raise DataError(f"capitais.csv: no capital for unit(s) {missing}")

    holders = []
    governed = {}
    for g in governadores:
        if g["sigla"] not in unit_by_sigla:
            raise DataError(f"{g['_where']}: unit {g['sigla']!r} is not in estados.csv")
        unit = unit_by_sigla[g["sigla"]]
        if unit in governed:
            raise DataError(f"{g['_where']}: unit {g['sigla']} has a second governor")
        governed[unit] = (g["nome"], party_of(g), g["_where"])
    if set(governed) != unit_codes:
        missing = sorted(unit_codes - set(governed))
        raise DataError(f"governadores.csv: no governor for unit(s) {missing}")
    for unit in sorted(governed):
        name, party, where = governed[unit]
        holders.append((name, party, CARGO_GOVERNADOR, unit, "NULL", where))

    mayors = {}
    for m in prefeitos:
        code_text = m["codigo_ibge"]
        if code_text not in capital_codes:
            raise DataError(f"{m['_where']}: city {code_text!r} is not a capital in capitais.csv")
        if code_text in mayors:
            raise DataError(f"{m['_where']}: city {code_text} has a second mayor")
        mayors[code_text] = (m["nome"], party_of(m), m["_where"])
    for code_text in sorted(mayors):
        name, party, where = mayors[code_text]
        holders.append((name, party, CARGO_PREFEITO, int(code_text[:2]), str(city_key(code_text)), where))

    out.append("\n-- The reference of each figure of ESTADO, as the map screen names it.")
    for key, value in REFERENCES:
        out.append(f"INSERT INTO CONSTANTE (chave,valor) VALUES ({checked_text(key, 'REFERENCES')},"
                   f"{checked_text(value, 'REFERENCES')});")

    out.append("\n-- Governors (office 2, by unit) and capital mayors (office 3, by city key).")
    for key, (name, party, office, unit, city, where) in enumerate(holders, start=1):
        out.append("INSERT INTO POLITICO (codigo,nome,codigo_partido,codigo_cargo,codigo_estado,codigo_cidade) "
                   f"VALUES ({key},{checked_text(name, where)},{party},{office},{unit},{city});")

    return out


def tables_part(target):
    """The hand-written top of the file, down to and including the rows marker."""
    try:
        with open(target, encoding="utf-8") as f:
            lines = f.read().split("\n")
    except OSError as e:
        raise DataError(f"cannot read the tables from {target}: {e}")
    for i, line in enumerate(lines):
        if line.startswith(ROWS_MARKER):
            return lines[: i + 1]
    raise DataError(f"{target} has no line starting with '{ROWS_MARKER}' after its tables")


def write_sql(rows, target):
    text = "\n".join([*tables_part(target), *rows, ""])
    folder = os.path.dirname(os.path.abspath(target))
    fd, tmp = tempfile.mkstemp(prefix=".veluma-", suffix=".sql", dir=folder)
    try:
        with os.fdopen(fd, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
        os.chmod(tmp, 0o644)  # mkstemp makes the file private; the SQL text is not
        os.replace(tmp, target)
    except BaseException:
        os.unlink(tmp)
        raise


def main(argv):
    if len(argv) != 3:
        print("usage: make_sql.py DATA_FOLDER OUT.sql", file=sys.stderr)
        return 2
    try:
        rows = build(argv[1])
    except DataError as e:
        print(f"make_sql: {e}", file=sys.stderr)
        return 1
    try:
        write_sql(rows, argv[2])
    except DataError as e:
        print(f"make_sql: {e}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
