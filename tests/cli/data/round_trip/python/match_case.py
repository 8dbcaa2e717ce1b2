def describe(value):
    match value:
        case 0:
            print("zero")
        case 1 | 2 | 3:
            print("small")
        case int(n) if n < 0:
            print("negative")
        case [a, b]:
            print("pair", a, b)
        case _:
            print("other")


for v in [0, 2, -5, [1, 2], 99]:
    describe(v)
