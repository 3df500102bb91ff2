# awk -v out=FILE -f user_readme.awk README.md
# Writes into FILE the README's part for the program's users: the lines between
# each "<!-- user part -->" and the next "<!-- end of user part -->", the blocks
# one after the other with a blank line between them.
/^<!-- user part -->$/ { if (blocks++) print "" > out; inside = 1; next }
/^<!-- end of user part -->$/ { inside = 0; next }
inside { print > out }
