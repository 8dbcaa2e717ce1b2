def table(rows):
    for name, value in rows:
        print(f"{name:>8}: {value:5.1f}")


data = [
    ("alpha", 1.5),
    ("beta", 22.25),
    ("gamma", 333.0),
]
table(data)
total = sum(
    value
    for _, value in data
)
print("total",
      total)
