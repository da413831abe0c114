# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the asset scripts.

# Finds a font file by fontconfig pattern and refuses a silent fallback to another family.
font_file() {
    local family=$1 style=$2 found
    found=$(fc-match -f '%{family}|%{file}' "$family:style=$style")
    if [[ ${found%%|*} != *"$family"* ]]; then
        echo "font '$family $style' not found (fontconfig offers '${found%%|*}'); install its package" >&2
        exit 1
    fi
    printf '%s\n' "${found#*|}"
}
