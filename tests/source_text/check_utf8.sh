#!/bin/sh
# Every source, build and hand-written data file of the tree is UTF-8; CP437
# exists only inside the program and in the files the build makes from them.
cd "$1" || exit 2
status=0
for f in $(git ls-files 'src/*' 'install/*' 'tools/*' 'bench/*' 'tests/*.cpp' 'tests/*.h' 'data/*' \
                         '*.md' '*CMakeLists.txt' 'cmake/*' 'scripts/*'); do
  if ! iconv -f UTF-8 -t UTF-8 "$f" >/dev/null 2>&1; then
    echo "not UTF-8: $f"
    status=1
  fi
done
exit $status
