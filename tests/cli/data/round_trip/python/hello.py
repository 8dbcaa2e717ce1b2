"""The first program: statements only."""
name = "world"
count = 3
print("hello", name)
print(count * 2, count ** 2)
