// Generated odd daemon answers on the dashboard's home and its trust centre and health board panels
// (the families and their seeds: odd-data-families.ts).
import { describeOddFamilies } from "./odd-data-families";

describeOddFamilies("dashboard");
