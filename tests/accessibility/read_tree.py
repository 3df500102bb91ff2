"""What a screen reader finds of the program on the accessibility bus.

Waits for the application "Veluma" (a minute) and its map (ten seconds more), prints
the tree it shows (role and name of each object), and checks that the map is a
list of the 27 units by name and that the side menu holds its ten buttons by
name. Exit code 0 when all is there, 1 otherwise.
"""
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# The units in the map's order, as the shipped database names them.
UNITS = [
    "Amazonas (AM)", "Roraima (RR)", "Acre (AC)", "Rondônia (RO)", "Pará (PA)", "Amapá (AP)",
    "Tocantins (TO)", "Mato Grosso (MT)", "Mato Grosso do Sul (MS)", "Goiás (GO)", "Maranhão (MA)",
    "Piauí (PI)", "Ceará (CE)", "Rio Grande do Norte (RN)", "Paraíba (PB)", "Pernambuco (PE)",
    "Alagoas (AL)", "Sergipe (SE)", "Bahia (BA)", "Minas Gerais (MG)", "São Paulo (SP)",
    "Espírito Santo (ES)", "Rio de Janeiro (RJ)", "Paraná (PR)", "Santa Catarina (SC)",
    "Rio Grande do Sul (RS)", "Distrito Federal (DF)",
]
# The side menu's buttons, top to bottom; the first four are toggles.
MENU = [
    "Somar ou Não Estados", "Clicável ou Passar Sobre", "Mover Objetos na Tela", "Fixar o menu",
    "Posições originais", "URNA - Guarde seus votos", "Editar Dados", "Verificar Versão",
    "Informações", "Sair",
]


def children(node):
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield child


def walk(node, depth=0):
    yield depth, node
    for child in children(node):
        yield from walk(child, depth + 1)


def application():
    desktop = Atspi.get_desktop(0)
    for app in children(desktop):
        if app.get_name() == "Veluma":
            return app
    return None


def find_map(app):
    for _, node in walk(app):
        if node.get_role_name() == "list" and node.get_name() == "Mapa do Brasil":
            return node
    return None


def wait_for(what, seconds):
    """what() once it gives something within `seconds`, else None."""
    deadline = time.monotonic() + seconds
    while True:
        try:
            found = what()
        except GLib.Error:
            found = None  # the program is still joining the bus
        if found is not None or time.monotonic() > deadline:
            return found
        time.sleep(0.2)


def main():
    app = wait_for(application, 60)
    if app is None:
        print("the program never joined the accessibility bus")
        return 1
    # Its map screen comes after the splash.
    mapped = wait_for(lambda: find_map(app), 10)

    tree = list(walk(app))
    for depth, node in tree:
        print("  " * depth + node.get_role_name() + " " + repr(node.get_name()))

    failures = []
    if mapped is None:
        failures.append("no list \"Mapa do Brasil\"")
    else:
        units = [(u.get_role_name(), u.get_name()) for u in children(mapped)]
        if units != [("list item", name) for name in UNITS]:
            failures.append("the map's items: %r" % units)
    buttons = {node.get_name(): node.get_role_name() for _, node in tree
               if node.get_role_name() in ("push button", "check box")}
    for i, name in enumerate(MENU):
        want = "check box" if i < 4 else "push button"
        if buttons.get(name) != want:
            failures.append("menu button %r: %r, not a %s" % (name, buttons.get(name), want))
    for f in failures:
        print("FAILED: " + f)
    if not failures:
        print("the 27 units and the %d menu buttons are on the bus by name" % len(MENU))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
