# The dependency records of check-layer-deps.sh judged against the rows of layers.txt (the
# variable layers; read by layers.awk). The first file holds each path read, tab, the file it
# really is, tab, 1 when that file is there; the second the records as `ninja -t deps` prints
# them. root and build end in "/".
function under(path, folder) { return substr(path, 1, length(folder)) == folder }
function refuse(why) { print source ": " own " may not read " why; bad = 1 }
BEGIN {
    FS = "\t"
    read_layers(layers)
    bad = 0
}
FNR == NR { real[$1] = $2; there[$1] = $3; next }
/^[^[:space:]]/ {
    # "CMakeFiles/velmar_shell.dir/shell/Main.cpp.o: #deps 412, deps mtime … (VALID)"
    object = substr($0, 1, index($0, ": ") - 1)
    match(object, /CMakeFiles\/[^\/]+\.dir\//)
    library = substr(object, RSTART + 11, RLENGTH - 16)
    source = substr(object, RSTART + RLENGTH); sub(/\.o$/, "", source)
    own = folder_of_library[library]
    if ($0 ~ /: deps not found$/)
        refuse("anything known: the object has no dependency record (build first)")
    next
}
/^[[:space:]]+[^[:space:]]/ {
    path = $0; sub(/^[[:space:]]+/, "", path)
    file = real[path]
    if (!there[path]) {
        refuse(path " (not there: a path with \"..\" through an include root's link)")
    } else if (under(file, build)) {
        next
    } else if (under(file, root)) {
        header = substr(file, length(root) + 1)
        to = folder_of(header)
        if (!(to in links))
            refuse(header " (no library folder)")
        else if (!reaches(own, to))
            refuse(header)
    } else if (!under(file, "/usr/")) {
        refuse(file " (outside the source tree and the system's folders)")
    }
}
END {
    if (bad) { print "layering: headers read above break the layers"; exit 1 }
    print "layering: every header read follows the layers"
}
