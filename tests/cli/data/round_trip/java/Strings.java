public class Strings {
    /** Each word of the text backwards. */
    static void reverseWords(String text) {
        StringBuilder out = new StringBuilder();
        String[] words = text.split(" ");
        for (int i = 0; i < words.length; i++) {
            out.append(new StringBuilder(words[i]).reverse()).append(' ');
        }
        System.out.println(out.toString().trim());
    }

    public static void main(String[] args) {
        String sentence = "Structograms show the shape of code";
        reverseWords(sentence);
        System.out.println(sentence.toUpperCase().substring(0, 11));
        String joined = String.join("-",
                "a",
                "b",
                "c");
        System.out.println(joined);
    }
}
