public class Switch {
    static void dayName(int day) {
        switch (day) {
            case 0:
                System.out.println("Sunday");
                break;
            case 1:
                System.out.println("Monday");
                break;
            case 2: {
                String s = "Tues" + "day";
                System.out.println(s);
                break;
            }
        }
    }

    static void sizeOf(String word) {
        switch (word) {
            case "a" -> System.out.println("one letter");
            case "ab" -> {
                System.out.println("two letters");
            }
        }
    }

    public static void main(String[] args) {
        for (int d = 0; d < 4; d++) {
            dayName(d);
        }
        sizeOf("a");
        sizeOf("ab");
        sizeOf("abc");
    }
}
