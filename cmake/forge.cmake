# The data forge: pictures, sounds and music generated at build time into the
# runtime tree. (Filled in with the forge itself.)
