public class Labels {
    public static void main(String[] args) {
        int found = -1;
        outer:
        for (int a = 0; a < 10; a++) {
            for (int b = 0; b < 10; b++) {
                if (a * b == 42) {
                    found = a * 10 + b;
                    break outer;
                }
            }
        }
        System.out.println("found " + found);
        int count = 0;
        rows:
        for (int r = 0; r < 4; r++) {
            for (int c = 0; c < 4; c++) {
                if (c > r) continue rows;
                count++;
            }
        }
        System.out.println("count " + count);
    }
}
