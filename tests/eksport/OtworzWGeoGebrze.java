import java.io.FileInputStream;
import java.io.InputStream;
import java.io.PrintStream;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Paths;
import java.util.ArrayList;
import java.util.LinkedHashMap;
import java.util.LinkedHashSet;
import java.util.List;
import java.util.Map;
import java.util.Set;

import org.geogebra.common.factories.AwtFactoryCommon;
import org.geogebra.common.jre.headless.AppCommon;
import org.geogebra.common.jre.io.MyXMLioJre;
import org.geogebra.common.kernel.Kernel;
import org.geogebra.common.kernel.geos.GeoElement;
import org.geogebra.common.kernel.geos.GeoPoint;
import org.geogebra.common.kernel.geos.GeoText;
import org.geogebra.common.kernel.kernelND.GeoPointND;
import org.geogebra.common.main.App;
import org.geogebra.common.main.error.ErrorHandler;
import org.geogebra.common.main.settings.config.AppConfigDefault;
import org.geogebra.common.util.AsyncOperation;
import org.geogebra.common.util.debug.Log;
import org.geogebra.test.LocalizationCommonUTF;

/**
 * Opens many .ggb files with GeoGebra's own headless app and loader in one
 * JVM, each in an app of its own, as the loader's check.sh opens one: its
 * verdict counts the same (objects GeoGebra could not make, log entries at
 * ERROR and above, error dialogs). Then it drags every free point away and
 * back, as a teacher would, and reads the texts again.
 *
 * Input: the paths, one a line, in the file given as the only argument.
 * Output, per file:
 *   datei PATH
 *   text LABEL VALUE          each text as it reads on opening
 *   undefined=N errors=N      as check.sh prints it for the same file
 *   folgt LABEL               a text that changed while some point was away
 *   danach LABEL VALUE        each text once every point is back
 *   bewegt undefined=N errors=N   after the moves
 * or, for a file GeoGebra could not open at all, as check.sh says it:
 *   LoadFailed MESSAGE
 *   undefined=0 errors=N
 * GeoGebra's messages go to standard error as "ggb-error PATH: ...".
 * Exit status 0 when every file was opened (whatever its verdict), 1 otherwise.
 */
public final class OtworzWGeoGebrze {

	private static final List<String> bledy = new ArrayList<>();
	private static String plik = "";

	private static void blad(String gdzie, Object tresc) {
		String s = (gdzie + ": " + tresc).trim().replaceAll("\\s*\n\\s*", " | ");
		bledy.add(s);
		System.err.println("ggb-error " + plik + ": " + s);
	}

	private static String opis(Throwable t) {
		return t.getClass().getName() + ": " + String.valueOf(t.getMessage()).trim();
	}

	/** Counts GeoGebra's log entries at ERROR and above, as check.sh does. */
	private static final class LiczacyLog extends Log {
		LiczacyLog() {
			setLogLevel(Level.DEBUG);
		}

		@Override
		public void print(Level poziom, Object wpis) {
			if (poziom.ordinal() <= Level.ERROR.ordinal()) {
				blad("log " + poziom, wpis instanceof Throwable ? opis((Throwable) wpis) : wpis);
			}
		}
	}

	/** What GeoGebra would show the user in a dialog, counted. */
	private static final class LiczaceOkna implements ErrorHandler {
		@Override
		public void showError(String tresc) {
			blad("showError", tresc);
		}

		@Override
		public void showCommandError(String polecenie, String tresc) {
			blad("showCommandError " + polecenie, tresc);
		}

		@Override
		public String getCurrentCommand() {
			return null;
		}

		@Override
		public boolean onUndefinedVariables(String tresc, AsyncOperation<String[]> dalej) {
			blad("undefinedVariables", tresc);
			return false;
		}

		@Override
		public void resetError() {
			// nothing to reset
		}
	}

	/** GeoGebra's headless app as its test fixtures make it, dialogs counted. */
	private static final class Aplikacja extends AppCommon {
		private final ErrorHandler okna = new LiczaceOkna();

		Aplikacja() {
			super(new LocalizationCommonUTF(2), new AwtFactoryCommon(), new AppConfigDefault());
		}

		@Override
		public ErrorHandler getDefaultErrorHandler() {
			return okna;
		}

		@Override
		public void showError(String tresc) {
			blad("showError", tresc);
		}

		@Override
		public void showError(String tresc, String dodatek) {
			blad("showError", tresc + " " + dodatek);
		}
	}

	/** Objects GeoGebra could not make, counted as check.sh counts them. */
	private static int nieokreslone(Kernel kernel) {
		int n = 0;
		for (GeoElement geo : kernel.getConstruction().getGeoSetConstructionOrder()) {
			boolean okreslony = geo.isDefined() && !(geo instanceof GeoPointND && !((GeoPointND) geo).isFinite());
			if (!okreslony) {
				n++;
			}
		}
		return n;
	}

	private static Map<String, String> teksty(Kernel kernel) {
		Map<String, String> w = new LinkedHashMap<>();
		for (GeoElement geo : kernel.getConstruction().getGeoSetConstructionOrder()) {
			if (geo instanceof GeoText) {
				String t = ((GeoText) geo).getTextString();
				w.put(geo.getLabelSimple(), t == null ? "" : t.replace("\n", "\\n"));
			}
		}
		return w;
	}

	/** False when GeoGebra could not open the file at all. */
	private static boolean otworz(String sciezka, PrintStream wyjscie) {
		plik = sciezka;
		bledy.clear();
		wyjscie.println("datei " + sciezka);
		Aplikacja app = new Aplikacja();
		// after the app, which sets a logger of its own
		Log.setLogger(new LiczacyLog());
		Kernel kernel = app.getKernel();
		// what GeoGebra's desktop GFileHandler.loadXML does around reading the zip
		try (InputStream we = new FileInputStream(sciezka)) {
			app.setMoveMode();
			app.setActiveView(App.VIEW_EUCLIDIAN);
			kernel.setEquationBehaviour(app.getConfig().getEquationBehaviour());
			app.resetUniqueId();
			((MyXMLioJre) app.getXMLio()).readZipFromInputStream(we, false);
		} catch (Throwable t) {
			wyjscie.println("LoadFailed " + opis(t).replaceAll("\\s*\n\\s*", " | "));
			wyjscie.println("undefined=0 errors=" + (bledy.size() + 1));
			return false;
		}
		Map<String, String> przed = teksty(kernel);
		przed.forEach((nazwa, t) -> wyjscie.println("text " + nazwa + " " + t));
		wyjscie.println("undefined=" + nieokreslone(kernel) + " errors=" + bledy.size());
		bledy.clear();

		// Each free point a little away and back: the texts that follow it change.
		List<GeoPoint> wolne = new ArrayList<>();
		for (GeoElement geo : kernel.getConstruction().getGeoSetConstructionOrder()) {
			if (geo instanceof GeoPoint && geo.isIndependent()) {
				wolne.add((GeoPoint) geo);
			}
		}
		Set<String> zmienione = new LinkedHashSet<>();
		for (GeoPoint p : wolne) {
			double x = p.getInhomX();
			double y = p.getInhomY();
			p.setCoords(x + 0.375, y + 0.25, 1.0);
			p.updateCascade();
			teksty(kernel).forEach((nazwa, t) -> {
				if (!t.equals(przed.get(nazwa))) {
					zmienione.add(nazwa);
				}
			});
			p.setCoords(x, y, 1.0);
			p.updateCascade();
		}
		kernel.updateConstruction(false);
		zmienione.forEach(nazwa -> wyjscie.println("folgt " + nazwa));
		teksty(kernel).forEach((nazwa, t) -> wyjscie.println("danach " + nazwa + " " + t));
		wyjscie.println("bewegt undefined=" + nieokreslone(kernel) + " errors=" + bledy.size());
		return true;
	}

	public static void main(String[] argumenty) throws Exception {
		if (argumenty.length != 1) {
			System.err.println("usage: OtworzWGeoGebrze LIST (paths of .ggb files, one a line)");
			System.exit(2);
		}
		PrintStream wyjscie = new PrintStream(System.out, false, StandardCharsets.UTF_8);
		int status = 0;
		for (String sciezka : Files.readAllLines(Paths.get(argumenty[0]), StandardCharsets.UTF_8)) {
			if (sciezka.isEmpty()) {
				continue;
			}
			if (!otworz(sciezka, wyjscie)) {
				status = 1;
			}
		}
		wyjscie.flush();
		System.exit(status);
	}
}
