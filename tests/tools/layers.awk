# The rows of layers.txt as the layer checks read them (check-layers.awk, check-layer-deps.awk):
# each row a folder, its library and the folders it links.

# Reads the rows of the file at path: links[folder] (the folders it links, each after a blank),
# folder_of_library[library] and projects[first folder of a row's folder].
function read_layers(path,    row, n, field, i, top) {
    while ((getline row < path) > 0) {
        if (row ~ /^[[:space:]]*(#|$)/) continue
        n = split(row, field, /[[:space:]]+/)
        links[field[1]] = ""
        for (i = 3; i <= n; i++) links[field[1]] = links[field[1]] " " field[i]
        folder_of_library[field[2]] = field[1]
        top = field[1]; sub(/\/.*/, "", top)
        projects[top]
    }
    close(path)
}

# The folder of a path under the source root: the row it lies in (charts/wheel, core), else its
# first folder.
function folder_of(path,    parts, n) {
    n = split(path, parts, "/")
    if (n >= 3 && (parts[1] "/" parts[2]) in links) return parts[1] "/" parts[2]
    return parts[1]
}

# Whether the library of folder `from` links that of folder `to`, directly or through others.
function reaches(from, to,    linked, n, i) {
    if (from == to) return 1
    n = split(links[from], linked, " ")
    for (i = 1; i <= n; i++)
        if (reaches(linked[i], to)) return 1
    return 0
}
