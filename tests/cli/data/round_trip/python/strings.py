def reverse_words(text):
    """Each word of the text backwards."""
    words = text.split()
    result = []
    for word in words:
        result.append(word[::-1])
    return " ".join(result)


def vowels(text):
    n = 0
    for c in text.lower():
        if c in "aeiou":
            n += 1
    return n


sentence = "Structograms show the shape of code"
print(reverse_words(sentence))
print(vowels(sentence), "vowels")
print(sentence.upper()[:11])
