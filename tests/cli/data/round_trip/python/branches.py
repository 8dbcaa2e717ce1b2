def grade(points):
    """The grade of a number of points."""
    if points >= 90:
        return "A"
    elif points >= 75:
        return "B"
    elif (points >= 50):
        return "C"
    else:
        return "F"


def show(points):
    print(points, grade(points))


for p in [95, 80, 50, 10]:
    show(p)
if len("abc") == 3:
    print("three")
