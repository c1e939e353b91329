# The include lines of check-layers.sh, FILE:LINE:TEXT each, judged against the rows of layers.txt
# (the variable layers; read by layers.awk).
function refuse(why) {
    print file ":" line ": " own " may not include " why
    bad = 1
}
BEGIN {
    read_layers(layers)
    # The composition root, above every library.
    projects["app"]
    bad = 0
}
{
    file = $1; line = $2
    text = substr($0, length($1) + length($2) + 3)
    if (match(text, /["<][^">]*[">]/) == 0) next
    quoted = substr(text, RSTART, 1) == "\""
    header = substr(text, RSTART + 1, RLENGTH - 2)
    own = folder_of(file)
    top = header; sub(/\/.*/, "", top)
    if (header ~ /(^|\/)\.\.(\/|$)/)
        refuse(header " (a path with \"..\" steps around the include roots)")
    else if (!(top in projects))
        next
    else if (!quoted)
        refuse("<" header "> (a project header is included in quotes)")
    else if (!reaches(own, folder_of(header)))
        refuse(header)
}
END {
    if (bad) { print "layering: includes above break the layers"; exit 1 }
    print "layering: every include follows the layers"
}
