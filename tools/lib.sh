# SPDX-FileCopyrightText: 2026 Timparo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the scripts of tools/ (and ./run-tests) share, sourced by them: the part timer, the clean
# Debian 13 root laid in memory, and the prepared Qt unpacked.
#   . "$(dirname "$0")/lib.sh"        (./run-tests: . tools/lib.sh)

# part NAME COMMAND...: runs one part and prints how long it took: "== NAME: N s".
part() {
    local name=$1 start=$SECONDS
    shift
    "$@"
    echo "== $name: $((SECONDS - start)) s"
}

# For a part that is not one command: start=$(seconds) ... took WHAT "$start" prints
# "== PART_OF: WHAT took N s", PART_OF naming the script's part of the suite.
seconds() { date +%s; }
took() { echo "== ${PART_OF:+$PART_OF: }$1 took $(($(seconds) - $2)) s"; }

# in_own_namespaces VARIABLE SCRIPT ARGUMENTS...: runs the script again in mount and process
# namespaces of its own, with VARIABLE set to say so, unless it is set already. A root laid in
# memory there is gone, with every process started in it, when the script ends, however it ends;
# a root on the disk took minutes to delete.
in_own_namespaces() {
    local variable=$1
    shift
    [[ "${!variable:-}" == 1 ]] ||
        exec env "$variable=1" unshare --mount --pid --fork --propagation private "$@"
}

# lay_debian13_root [LIST...]: lays a clean Debian 13 root in memory at $root, of the package
# lists given (tools/debian13-root, by default the build's and the tests'), with /proc, /dev and
# an empty /tmp, and leaves it (leave_root) when the script ends. The root and a build in it take
# about 2.5 GiB.
lay_debian13_root() {
    root=$(mktemp -d /tmp/timparo-debian13.XXXXXX)
    trap leave_root EXIT
    mount -t tmpfs -o size=6G,mode=755 tmpfs "$root"
    "$(dirname "${BASH_SOURCE[0]}")/debian13-root" "$root" "$@"
    mount -t proc proc "$root/proc"
    mount --rbind /dev "$root/dev"
    mount -t tmpfs tmpfs "$root/tmp"
}

# root_processes: the processes still running in the root (the script's own namespace, of
# which it is the first process), by name in $running; false where there is none.
root_processes() {
    local p line
    running=()
    for p in "$root"/proc/[0-9]*; do
        [[ ${p##*/} == 1 ]] && continue
        read -r line <"$p/stat" 2>/dev/null || continue
        line=${line#*\(}
        [[ ${line##*\) } == Z* ]] && continue
        running+=("${line%\)*}")
    done
    ((${#running[@]} > 0))
}

# leave_root: ends what the root's steps left running, since a busy root cannot be unmounted,
# and unmounts the root. The script's exit status stays that of its steps: under set -e, a
# command failing in an exit trap would otherwise become it.
leave_root() {
    local status=$?
    set +e
    # Only as the first process of its own namespace is every other process one the root started.
    if [[ $$ -eq 1 && -d "$root/proc/1" ]] && root_processes; then
        echo "== ${PART_OF:-the root}: ending what the root left running: ${running[*]}"
        kill -TERM -1 2>/dev/null
        for ((i = 0; i < 50; i++)); do
            root_processes || break
            sleep 0.1
        done
        root_processes && kill -KILL -1 2>/dev/null && sleep 0.5
    fi
    umount -R "$root" 2>/dev/null || umount -R -l "$root" ||
        echo "== ${PART_OF:-the root}: the root at $root could not be unmounted"
    rmdir "$root" 2>/dev/null
    exit "$status"
}

# copy_sources_into_root SOURCE: the project's own files into $root/src, as a fresh clone has
# them: no build folders, no version control.
copy_sources_into_root() {
    local source=$1
    mkdir "$root/src"
    if git -C "$source" rev-parse --git-dir >/dev/null 2>&1; then
        (cd "$source" && git ls-files -z --cached --others --exclude-standard |
            xargs -0 -I{} sh -c '[ -e "{}" ] && printf "%s\0" "{}"' | tar --null -T - -cf -) |
            tar -xf - -C "$root/src"
    else
        tar -C "$source" --exclude='./build*' -cf - . | tar -xf - -C "$root/src"
    fi
}

# in_root COMMAND...: runs the command inside the root, as root, with a clean environment
# (emscripten's place named for the web build's root).
in_root() {
    chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb CI="${CI:-}" \
        PATH=/usr/sbin:/usr/bin:/sbin:/bin EMSDK=/usr/share/emscripten "$@"
}

# unpack_qt ARCHIVE DIR: unpacks a prepared Qt into DIR, and again whenever ARCHIVE is another
# one than the one DIR came from (DIR/unpacked-from says which), so that the program is built
# against the Qt asked for rather than against whichever was unpacked first. As new files (-m):
# the program is compiled and linked again against another Qt even where that Qt's files are
# older than the program's last build.
unpack_qt() {
    local archive=$1 dir=$2 from
    from=$(stat -c '%n %s %Y' "$archive")
    [[ -f "$dir/unpacked-from" && "$(cat "$dir/unpacked-from")" == "$from" ]] && return 0
    echo "Unpacking the Qt from $archive"
    rm -rf "$dir" "$dir.new"
    mkdir -p "$dir.new"
    tar -C "$dir.new" -m -xJf "$archive"
    echo "$from" >"$dir.new/unpacked-from"
    mv "$dir.new" "$dir"
}

# fetch_debian_source PACKAGE: the source package into the current folder (apt-get source), as
# root on a Debian machine. apt-get source needs deb-src entries: the same archive apt installs
# from, named in either form of source list (a Debian 13 installation has only debian.sources,
# the root that tools/debian13-root lays only sources.list).
fetch_debian_source() {
    if ! apt-get source --print-uris -qq "$1" >/dev/null 2>&1; then
        if [[ -f /etc/apt/sources.list ]]; then
            sed -n 's/^deb /deb-src /p' /etc/apt/sources.list >/etc/apt/sources.list.d/timparo-src.list
        fi
        local list
        for list in /etc/apt/sources.list.d/*.sources; do
            [[ -f "$list" && "$list" != */timparo-src-* ]] || continue
            sed 's/^Types:.*/Types: deb-src/' "$list" \
                >"/etc/apt/sources.list.d/timparo-src-${list##*/}"
        done
        apt-get update -qq
    fi
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends dpkg-dev >/dev/null
    apt-get source -qq "$1"
}
