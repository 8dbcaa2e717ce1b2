public class Calls {
    static void line(int width, char mark) {
        StringBuilder b = new StringBuilder();
        for (int i = 0; i < width; i++) {
            b.append(mark);
        }
        System.out.println(b);
    }

    static void box(int width, int height) {
        line(width, '+');
        for (int r = 0; r < height; r++) {
            System.out.println("|" + " ".repeat(width - 2) + "|");
        }
        line(width, '+');
    }

    public static void main(String[] args) {
        box(6, 2);
        line(4, '-');
    }
}
