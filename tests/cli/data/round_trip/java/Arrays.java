public class Arrays {
    static void triangle(int n) {
        for (int row = 1; row <= n; row++) {
            StringBuilder line = new StringBuilder();
            for (int col = 0; col < row; col++) {
                line.append((row + col) % 10);
            }
            System.out.println(line);
        }
    }

    public static void main(String[] args) {
        int[] values = {5, 3, 9, 1};
        int max = values[0];
        for (int i = 1; i < values.length; i++) {
            if (values[i] > max) max = values[i];
        }
        System.out.println("max " + max);
        triangle(4);
    }
}
